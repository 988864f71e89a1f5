// Framed panels and the colour rules shared by every screen.
#pragma once
#include <cstdint>

// Draws a framed filled rectangle in logical pixels.
void panel(int32_t x, int32_t y, int32_t width, int32_t height);
