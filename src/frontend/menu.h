// Menu activation and the mouse's menu bands.
#pragma once
#include <cstdint>

enum { PrefsClearItem = 8 }; // CLEAR HIGH SCORES: moving the highlight off it disarms it

// Activates the highlighted item of the current screen.
void choose(bool left, bool alt);
// The title-menu or preferences item under (x, y), or -1.
int32_t mouseItem(int32_t scene, int32_t x, int32_t y);
// The reset that follows every scene change: cursor 0, no key capture, clear not armed.
void resetMenu();
