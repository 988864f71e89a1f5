// The classic resource pack "void-magpie.dat".
#pragma once
#include <SDL.h>
#include <cstdio>

// Reads the whole pack into the art, font, pictures and waveforms; closes the stream.
bool loadResources(FILE* stream);
// Reads one picture record into a colour texture (returned) and a gray one (through gray),
// and centres it on the screen in rect; none on any failure.
SDL_Texture* readImage(FILE* stream, SDL_Rect* rect, SDL_Texture** gray);
