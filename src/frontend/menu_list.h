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
