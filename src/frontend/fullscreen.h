// Desktop full screen, toggled by F11 or asked for on the command line; never stored.
#pragma once
#include <cstdint>

// How many whole times the 512 x 384 picture fits a screen of w x h pixels (0 when it does not).
int32_t wholeSteps(int32_t w, int32_t h);
// Puts the window into desktop full screen, or back to its own size.
void setFullscreen(bool on);
// Full screen when windowed, windowed when full screen.
void toggleFullscreen();
