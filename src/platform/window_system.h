// Where the game's windows come from.
#pragma once

// True where the window system is named in the environment (X11's DISPLAY, WAYLAND_DISPLAY), so an
// environment naming none has no display; false where the system itself provides one (Windows, a page).
bool windowSystemFromEnvironment();
