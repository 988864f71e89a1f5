// Full screen on a desktop is SDL's own: the window covers the display it is on.
#include "platform/window_mode.h"

#include <SDL.h>

bool switchWindowMode(SDL_Window* window, bool full) {
    return SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool windowModeFull(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}
