// The bitmap font: glyph slots, drawing and measuring text.
#pragma once
#include <cstdint>

// Glyph slot 0..160 for a code point, or -1 when the font has none (callers then use slot 31, "?").
int32_t glyphIndex(uint32_t codepoint);
// Draws a UTF-8 string with the pen's left edge at x and the top of the cells at y.
void text(int32_t x, int32_t y, const char* string, int32_t scale, uint8_t red, uint8_t green, uint8_t blue);
// Width in logical pixels that text advances for the string at that scale.
int32_t textWidth(const char* string, int32_t scale);
