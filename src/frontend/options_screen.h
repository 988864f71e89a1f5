// The options list: music and effect volumes, full screen, its scaling, the pads' rumble, touch,
// and the assists: game speed, auto fire and fewer flashes.
// Every change applies at once and is saved.
#pragma once
#include <cstdint>

// Draws the heading, the rows with their values and the highlight, and the footer.
void drawOptions();
// The options' answer to a press: Up and Down move, Left and Right change a value, Return
// chooses, Escape goes back to the preferences.
void optionsAction(uint32_t actions);
// A click: the row under it is chosen.
void optionsClick(int32_t x, int32_t y);
// Acts on a row: step -1 (Left) lowers a volume and 1 (Right) raises it, each stopping at its end;
// 0 (Return, a click) raises it and goes round from full to silent. The game speed steps the same
// way, but Return lowers it and goes round from 50 % to 100 %. The other rows switch either way.
void chooseOption(int32_t row, int32_t step);
// Hands the volumes of the options to the synthesiser, under the device's lock when one is open.
void applyVolumes();
