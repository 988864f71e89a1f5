// Menu activation and the mouse's menu bands.
#pragma once
#include <cstdint>

// Activates the highlighted item of the current screen.
void choose(bool left, bool alt);
// The title-menu or preferences item under (x, y), or -1.
int32_t mouseItem(int32_t scene, int32_t x, int32_t y);
// Switches scene with the reset that follows every scene change of the menus: cursor 0, no key
// capture, clear not armed.
void changeScene(int32_t scene);
