/*
 * Looks a scancode up twice, once among the fixed menu keys and once among the player's bindings,
 * and joins the two results. A key known to neither yields 0.
 */
#include "frontend/key_actions.h"

#include <SDL.h>

#include "frontend/controls.h"
#include "frontend/menu_action.h"
#include "persist/options_types.h"

static uint32_t fixedKey(int32_t sc) {
    switch (sc) {
    case SDL_SCANCODE_UP: return ActionUp;
    case SDL_SCANCODE_DOWN: return ActionDown;
    case SDL_SCANCODE_LEFT: return ActionLeft;
    case SDL_SCANCODE_RIGHT: return ActionRight;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return ActionChoose;
    case SDL_SCANCODE_ESCAPE: return ActionBack;
    case SDL_SCANCODE_BACKSPACE: return ActionErase;
    case SDL_SCANCODE_SPACE: return ActionSpace;
    }
    return 0;
}

static uint32_t boundKeyActions(int32_t sc) {
    switch (keyControl(sc)) {
    case ControlFire: return ActionFire;
    case ControlPause: return ActionPause;
    case ControlLeave: return ActionLeave;
    }
    return 0;
}

uint32_t keyActions(int32_t sc) {
    // Joined, not ranked: Escape bound to leave gives ActionBack | ActionLeave, and the screen
    // takes the bit it answers.
    return fixedKey(sc) | boundKeyActions(sc);
}
