#include "shell/cursor.h"

#include <SDL.h>

#include "core/state.h"
#include "frontend/screen_table.h"

// Hiding the cursor leaves the mouse's motion events as they were, so mouse steering goes on.
void followCursor() {
    int wanted = screenRow(a.game.scene)->cursorShown ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}
