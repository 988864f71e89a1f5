// Helpers for tests that read the software renderer's pixels back.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <ostream>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The colour of one logical pixel of the current target (the window is the logical size, so logical = real).
Rgb pixelAt(int32_t x, int32_t y);
// The whole frame, ScreenWidth x ScreenHeight, row by row.
std::vector<Rgb> readFrame();
// True when the pixel is not black.
bool lit(int32_t x, int32_t y);
// A static texture of w x h pixels all of one opaque colour; owned by the renderer.
SDL_Texture* solidTexture(int32_t w, int32_t h, Rgb colour);
// Fills every glyph slot with a solid white block `advance` font pixels wide and `height` high,
// so every character draws as a filled cell that takes the text's colour.
void installBlockFont(uint8_t advance, uint8_t height);
// Gives a sprite id a solid texture of the given resolution, drawn at `size` logical pixels.
void installSprite(int32_t id, uint8_t size, int32_t resolution, Rgb colour);

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
