#include "shell/cursor.h"

#include <SDL.h>

#include "core/state.h"

bool cursorWanted(int32_t value) {
    switch (static_cast<Scene>(value)) {
    case SceneTitle:
    case SceneHall:
    case ScenePrefs:
    case SceneHelp:
    case SceneAbout:
    case ScenePause:
    case SceneNameEntry: return true;
    case SceneHyperspace:
    case SceneWaveIntro:
    case ScenePlay:
    case SceneShipLost:
    case SceneGameOver: return false;
    }
    return true;
}

// Hiding the cursor leaves the mouse's motion events as they were, so mouse steering goes on.
void followCursor() {
    int wanted = cursorWanted(a.game.scene) ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}
