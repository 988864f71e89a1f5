/*
 * Tells from SDL's driver and the environment whether a window could be seen; a null text counts
 * as an empty one.
 */
#include "shell/display.h"

#include <cstdlib>
#include <cstring>

#include "platform/window_system.h"

bool displayMissing(const char* driver, const char* requested) {
    // A driver named by the player is a choice, even "offscreen", and not a missing display.
    if (requested && *requested) return false;
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

static bool empty(const char* text) {
    return !text || !*text;
}

bool displayUnnamed(const char* requested, const char* x11, const char* wayland) {
    return empty(requested) && empty(x11) && empty(wayland);
}

bool noDisplayInEnvironment() {
    return windowSystemFromEnvironment() &&
           displayUnnamed(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}
