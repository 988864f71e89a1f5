/*
 * Reads the renderer's current pixels into a surface of the same size and saves it as a BMP named
 * after the current scene. A later capture of the same scene under the same prefix overwrites the
 * earlier one. With no prefix set, capture does nothing and counts as a success.
 */
#include "selftest/capture.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "frontend/screen_table.h"
#include "platform/file.h"

static bool saveSurface(SDL_Surface* surface) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "-%s.bmp", screenRow(a.game.scene)->captureName);
    char* path = filePath(capturePrefix, suffix);
    if (!path) {
        std::fputs("Cannot write a capture: out of memory.\n", stderr);
        return false;
    }
    // Cleared so that an error left by an earlier call is not given as the reason; if the open
    // sets none, SDL's own text is used.
    errno = 0;
    SDL_RWops* file = SDL_RWFromFile(path, "wb");
    const char* reason = !file && errno ? std::strerror(errno) : nullptr;
    // The last argument makes SDL close the file, even when writing the picture fails.
    bool saved = file && SDL_SaveBMP_RW(surface, file, 1) == 0;
    if (!saved) std::fprintf(stderr, "Cannot write the capture %s (%s).\n", path, reason ? reason : SDL_GetError());
    std::free(path);
    return saved;
}

bool capture() {
    if (!capturePrefix) return true;
    int width, height;
    bool saved = false;
    SDL_Surface* surface = nullptr;
    if (SDL_GetRendererOutputSize(a.renderer, &width, &height) == 0)
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface &&
        SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0)
        saved = saveSurface(surface);
    else std::fprintf(stderr, "Cannot capture the frame: %s\n", SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}
