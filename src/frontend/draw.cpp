#include "frontend/draw.h"

#include "frontend/hall_screen.h"
#include "frontend/info_screen.h"
#include "frontend/play_screen.h"
#include "frontend/prefs_screen.h"
#include "frontend/starfield.h"
#include "frontend/title_screen.h"
#include "shell/state.h"

static void backdrop() {
    if (!a.backdrop[0]) return;
    SDL_Texture* texture = a.backdrop[a.settings.grayscale ? 1 : 0];
    if (texture) SDL_RenderCopy(a.renderer, texture, nullptr, nullptr);
}

// The stars scroll with the play clock inside a game, so they stand still while paused
// or between waves, and with the scene's own timer everywhere else.
static void stars(int32_t value) {
    bool inPlay = playing(value) && value != SceneHyperspace;
    int32_t clock = inPlay ? a.game.playClock : a.game.timer;
    if (value == SceneHyperspace)
        drawStreaks(clock);
    else
        drawStars(clock);
}

static void content(int32_t value) {
    switch (static_cast<Scene>(value)) {
    case SceneTitle: drawTitle(); return;
    case SceneHall: drawHall(); return;
    case ScenePrefs: drawPrefs(); return;
    case SceneHelp: drawHelp(); return;
    case SceneAbout: drawAbout(); return;
    case SceneHyperspace: drawHyperspace(); return;
    case SceneWaveIntro:
    case ScenePlay:
    case ScenePause:
    case SceneShipLost:
    case SceneGameOver:
    case SceneNameEntry: drawPlay(); return;
    }
    // A scene number past the last one still shows the play field, without a message box.
    if (value > SceneNameEntry) drawPlay();
}

void drawScene() {
    SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
    SDL_RenderClear(a.renderer);
    int32_t value = a.game.scene;
    backdrop();
    stars(value);
    content(value);
}

void draw() {
    drawScene();
    SDL_RenderPresent(a.renderer);
}
