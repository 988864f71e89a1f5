// Whether the game would run with no window anyone can see.
#pragma once

// True when driver, the video driver SDL chose, draws nowhere visible ("offscreen" or "dummy") and
// requested, what the player asked for through SDL_VIDEODRIVER, is absent or empty: SDL falls back
// to such a driver when it finds no display.
bool displayMissing(const char* driver, const char* requested);
