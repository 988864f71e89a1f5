#include "shell/renderer.h"

#include "platform/gl_probe.h"

static SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

// SDL would otherwise hand the software renderer's pixels to the screen through an OpenGL
// texture, which on a software rasteriser costs as much again; "0" lets the window system take
// them directly. A player's own setting of the same hint in the environment still wins.
static SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* createRenderer(SDL_Window* window, bool smoke) {
    bool software = glProbeFoundSoftware();
    if (smoke || software) return softwareRenderer(window);
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && SDL_strcasecmp(chosen, "software") == 0) return softwareRenderer(window);
    SDL_Renderer* renderer = acceleratedRenderer(window);
    return renderer ? renderer : softwareRenderer(window);
}
