#include "frontend/rebind.h"

#include <SDL.h>

#include "core/state.h"
#include "persist/settings.h"

// Keys the platform cannot name, P and Escape end the capture instead: P and Escape must keep
// their fixed meanings in play, and the held-key table has no room for the others.
static bool cancels(int32_t scancode) {
    return !validScancode(scancode) || scancode == SDL_SCANCODE_P || scancode == SDL_SCANCODE_ESCAPE;
}

void captureKey(int32_t scancode) {
    int32_t k = a.rebinding;
    if (cancels(scancode)) {
        a.rebinding = -1;
        return;
    }
    // One key for two actions would make them fire together; the capture waits for another.
    for (int32_t other = 0; other < Bindings; other++)
        if (other != k && a.settings.bindings[other] == scancode) return;
    a.settings.bindings[k] = scancode;
    save();
    a.rebinding = -1;
}
