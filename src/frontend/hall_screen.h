// The hall of fame.
#pragma once
#include <cstdint>

// Draws the picture or the title box, the heading, the ten entries and the way back.
void drawHall();
// Draws a heading centred at scale 3, or at scale 2 a little lower when it is 297 pixels or wider at scale 3.
void hallHeading(const char* line);
// The hall's answer to a press: Up and Down pick a row that has a replay, Return watches the picked
// row or goes back, Escape goes back, Left and Right turn to the ONLINE page and back. A replay that
// cannot be watched opens a box that says why, which the next press closes.
void hallAction(uint32_t actions);
// The pointer over a row with a replay picks it.
void hallPoint(int32_t x, int32_t y);
// A click on a row with a replay watches it; on a row of a run whose replay cannot be watched it
// opens the box that says why; anywhere else it goes back. With the box open it only closes the box.
void hallClick(int32_t x, int32_t y);
// Moves the hall's pick up (-1) or down (1) to the next row that has a replay, or to none.
void moveHallPick(int32_t step);
// The hall row (0..9 an entry, 10 the last run) under (x, y), or -1.
int32_t hallRowAt(int32_t x, int32_t y);
