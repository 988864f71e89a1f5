#include "selftest/keys.h"

#include "frontend/event.h"

// Hands every pending key event to event; anything else waiting in the queue is dropped.
static void drainKeys() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) event(&e);
}

void pushKey(Uint32 type, int32_t scancode, uint16_t modifiers) {
    SDL_Event e = {};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
    drainKeys();
}

void tap(int32_t scancode, uint16_t modifiers) {
    pushKey(SDL_KEYDOWN, scancode, modifiers);
    pushKey(SDL_KEYUP, scancode, modifiers);
}
