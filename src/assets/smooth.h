// The texture builder: classic art enlarged four times with edge-directed smoothing.
#pragma once
#include <SDL.h>
#include <cstdint>

// Pixels are 32-bit with the bytes R, G, B, A in memory (SDL_PIXELFORMAT_ABGR8888).

// The gray form of one pixel; alpha unchanged.
uint32_t grayPixel(uint32_t pixel);
// Writes the 2w x 2h edge-directed doubling of a w x h image into dst; w, h >= 1.
void doubleEdges(const uint32_t* src, uint32_t* dst, int w, int h);
// Writes the alpha-weighted blur of a w x h image into dst, whose rows are pitch bytes apart.
void blurArt(const uint32_t* src, void* dst, int pitch, int w, int h);
// A new 4w x 4h static texture made from a w x h image, or none (sizes 1..512 only).
SDL_Texture* smoothArt(SDL_Renderer* renderer, const uint32_t* image, int w, int h);
