// The star field behind every screen, and its hyperspace streaks.
#pragma once
#include <cstdint>

// Draws the 125 stars scrolled by the star clock (ticks).
void drawStars(int32_t clock);
// Draws the 125 stars as streaks flying out from the screen centre at the star clock (ticks).
void drawStreaks(int32_t clock);
