#include "frontend/event.h"

#include "shell/state.h"

// Placeholder until the menus land: only the window's close request.
void event(const SDL_Event* e) {
    if (e->type == SDL_QUIT) a.quitRequested = true;
}
