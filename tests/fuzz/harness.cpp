#include "fuzz/harness.h"

#include <SDL.h>
#include <cstdlib>

#include "shell/state.h"

bool harnessStart() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    a.window = SDL_CreateWindow("fuzz", 0, 0, 512, 384, SDL_WINDOW_HIDDEN);
    a.renderer = a.window ? SDL_CreateRenderer(a.window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    return a.renderer != nullptr;
}
