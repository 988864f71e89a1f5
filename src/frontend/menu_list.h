// What the lists of the title, the preferences and the options share: a cursor that goes round,
// and the mouse's band of each item.
#pragma once
#include <cstdint>

// Moves the menu cursor by step round a list of items, disarming CLEAR HIGH SCORES when the cursor
// leaves its row.
void moveListCursor(int32_t items, int32_t step);
// The item whose band holds (x, y), or -1. Bands are one row step high, start BandAbove pixels
// above each bar and reach margin pixels past both ends of it; the last one reaches tail lower.
int32_t bandItem(int32_t x, int32_t y, int32_t items, int32_t barX, int32_t barY, int32_t barWidth, int32_t step,
                 int32_t margin, int32_t tail);
// Highlights the item under the pointer, if any (not while a key capture waits).
void pointListItem(int32_t item);
// The step between the rows of a list of that many rows in the preferences' room: PrefsRowStep
// when they fit, closer when they do not, never so close that two bars touch.
int32_t listRowStep(int32_t rows);
// The top of the first bar of such a list: the block of bars centred in the room.
int32_t listBarY(int32_t rows);
// The top of row i's bar in such a list.
int32_t listRowY(int32_t rows, int32_t i);
