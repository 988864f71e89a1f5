// Whether the game would run with no window anyone can see.
#pragma once

// True when driver, the video driver SDL chose, draws nowhere visible ("offscreen" or "dummy") and
// requested, what the player asked for through SDL_VIDEODRIVER, is absent or empty: SDL falls back
// to such a driver when it finds no display.
bool displayMissing(const char* driver, const char* requested);

// True where windows come from X11 or Wayland and the environment names neither, nor asks for any
// other driver: SDL would only print its own errors while looking, then fall back to drawing nowhere.
bool displayUnnamed(const char* requested, const char* x11, const char* wayland);
// displayUnnamed for this process: false where the system itself provides the display.
bool noDisplayInEnvironment();
