#include "frontend/fullscreen.h"

#include <SDL.h>

#include "core/state.h"

int32_t wholeSteps(int32_t w, int32_t h) {
    int32_t across = w / 512;
    int32_t down = h / 384;
    return across < down ? across : down;
}

// The picture keeps its shape, with bars where the screen's differs, and on a screen large
// enough grows by whole steps only, so every art pixel stays the same size. A window keeps the
// free scaling it always had.
static void scaleForScreen(bool on) {
    SDL_DisplayMode mode;
    int32_t display = SDL_GetWindowDisplayIndex(a.window);
    bool fits = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && wholeSteps(mode.w, mode.h) >= 1;
    SDL_RenderSetIntegerScale(a.renderer, on && fits ? SDL_TRUE : SDL_FALSE);
}

void setFullscreen(bool on) {
    if (!a.window) return;
    if (SDL_SetWindowFullscreen(a.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    if (a.renderer) scaleForScreen(on);
}

void toggleFullscreen() {
    if (!a.window) return;
    setFullscreen((SDL_GetWindowFlags(a.window) & SDL_WINDOW_FULLSCREEN) == 0);
}
