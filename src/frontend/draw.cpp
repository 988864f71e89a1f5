#include "frontend/draw.h"

#include "shell/state.h"

// Placeholder until the screens land.
void draw() {
    SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
    SDL_RenderClear(a.renderer);
    SDL_RenderPresent(a.renderer);
}
