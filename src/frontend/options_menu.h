// What the rows of the options list do: every change applies at once and is saved.
#pragma once
#include <cstdint>

// Acts on a row: step -1 (Left) lowers a volume and 1 (Right) raises it, each stopping at its end;
// 0 (Return, a click) raises it and goes round from full to silent. The other rows switch either way.
void chooseOption(int32_t row, int32_t step);
// Back to the preferences, on the row that leads to the options.
void leaveOptions();
// Hands the volumes of the options to the synthesiser, under the device's lock when one is open.
void applyVolumes();
