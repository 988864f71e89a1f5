// The remastered artwork pack "cartoon.dat.gz".
#pragma once
#include <SDL.h>
#include <zlib.h>

// Replaces the classic art with the pack's images; closes the stream. Needs the resource pack loaded.
bool loadCartoon(gzFile stream);
// Reads one w x h image into a new colour texture and, when gray is given, a gray twin.
// Only when all were made are the slots' old textures destroyed and the new ones stored.
bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray);
