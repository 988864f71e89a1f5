#include "selftest/capture.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "assets/file.h"
#include "core/state.h"
#include "game/scene.h"

static void saveSurface(SDL_Surface* surface) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "-%s.bmp", sceneRow(a.game.scene)->captureName);
    char* path = filePath(capturePrefix, suffix);
    if (!path) return;
    SDL_SaveBMP_RW(surface, SDL_RWFromFile(path, "wb"), 1);
    std::free(path);
}

void capture() {
    if (!capturePrefix) return;
    int width, height;
    if (SDL_GetRendererOutputSize(a.renderer, &width, &height) != 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return;
    if (SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0)
        saveSurface(surface);
    SDL_FreeSurface(surface);
}
