// Full screen, toggled by F11, the options or the command line, and how the picture is
// scaled to the screen.
#pragma once
#include <cstdint>

// How many whole times the 512 x 384 picture fits a screen of w x h pixels (0 when it does not).
int32_t wholeSteps(int32_t w, int32_t h);
// Puts the window into desktop full screen, or back to its own size, for now only.
void setFullscreen(bool on);
// The window is in full screen.
bool fullscreenNow();
// Full screen when windowed, windowed when full screen; remembered in the options.
void toggleFullscreen();
// Scales the picture again after the scaling option changed.
void rescaleScreen();
// Whether full screen takes the largest picture the screen holds ("fill") rather than whole
// steps ("sharp"): as chosen, or, with no choice made, as suits the art in use.
bool fillsScreen();
