#include "frontend/rebind.h"

#include <SDL.h>

#include "core/state.h"
#include "frontend/controls.h"
#include "game/scene.h"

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
    // A key of the CONTROLS page's other bindings is swapped instead; this saves.
    bindKey(k, 0, scancode);
    a.rebinding = -1;
}

static bool capturingOnControls() { return a.game.scene == SceneControls && a.rebinding >= 0; }

bool capturingKey() { return capturingOnControls() && a.rebinding < KeyControls; }

bool capturingPad() { return capturingOnControls() && a.rebinding >= KeyControls; }

void captureControlKey(int32_t scancode) {
    if (scancode == SDL_SCANCODE_ESCAPE) a.rebinding = -1;
    else if (capturingKey() && validScancode(scancode) && bindKey(a.rebinding, a.controlSlot, scancode))
        a.rebinding = -1;
}

void capturePadInput(int32_t input) {
    bindPadInput(a.rebinding, input);
    a.rebinding = -1;
}
