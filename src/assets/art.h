// Entries of the art table and of the font table.
#pragma once
#include <SDL.h>
#include <cstdint>

#include "assets/packformat.h"

struct Sprite {
    SDL_Texture* textures[2]; // [0] colour, [1] grayscale
    uint8_t size;             // 0 = no sprite for this id; else 4, 8 or 16 logical pixels
};

struct Glyph {
    SDL_Texture* texture; // absent when width is 0
    uint8_t width;        // bitmap columns in font pixels, 0..MostGlyphWidth
    uint8_t advance;      // pen advance in font pixels, 1..MostGlyphWidth
    int32_t offset;       // bitmap offset from the pen in font pixels
};
