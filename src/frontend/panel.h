// Framed panels and the colour rules shared by every screen.
#pragma once
#include <SDL.h>
#include <cstdint>

// Draws a framed filled rectangle in logical pixels.
void panel(int32_t x, int32_t y, int32_t width, int32_t height);
// The art the grayscale setting asks for: the gray twin when it is on and the twin exists.
SDL_Texture* shade(SDL_Texture* colour, SDL_Texture* gray);
// Sets the renderer's draw colour, opaque, turned gray when the grayscale setting is on.
void drawColor(uint8_t red, uint8_t green, uint8_t blue);
// Fills a rectangle in a colour that follows the grayscale setting.
void fill(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t red, uint8_t green, uint8_t blue);
// Draws a line of text centred on the screen; lines wider than the screen start left of it.
void centred(int32_t y, const char* line, int32_t scale, uint8_t red, uint8_t green, uint8_t blue);
// Draws a line of text at scale 1 ringed by a dark outline a pixel wide, so that it reads over
// whatever flies behind it: the head-up display and the marks over the play field.
void outlinedText(int32_t x, int32_t y, const char* line, uint8_t red, uint8_t green, uint8_t blue);
// The same, centred on the screen.
void outlinedCentred(int32_t y, const char* line, uint8_t red, uint8_t green, uint8_t blue);
