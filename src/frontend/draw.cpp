#include "frontend/draw.h"

#include "core/state.h"
#include "frontend/hall_screen.h"
#include "frontend/info_screen.h"
#include "frontend/panel.h"
#include "frontend/play_screen.h"
#include "frontend/prefs_screen.h"
#include "frontend/sky.h"
#include "frontend/starfield.h"
#include "frontend/title_screen.h"

static SDL_Texture* backdropTexture() { return shade(a.backdrop[0], a.backdrop[1]); }

// True when the 512 x 384 logical screen spans exactly w x h pixels of the output.
static bool spans(int w, int h) {
    float scaleX, scaleY;
    SDL_RenderGetScale(a.renderer, &scaleX, &scaleY);
    return 512 * scaleX == w && 384 * scaleY == h;
}

// True when the logical screen fills the whole output, without bars around it.
static bool fillsOutput() {
    int w, h;
    return SDL_GetRendererOutputSize(a.renderer, &w, &h) == 0 && spans(w, h);
}

// The pack builder makes the backdrop opaque, so it is copied rather than blended; where each of
// its texels lands on exactly one pixel, nearest sampling shows the same picture for less work.
static void drawBackdrop(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_ScaleMode wanted = spans(w, h) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now != wanted) SDL_SetTextureScaleMode(texture, wanted);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(a.renderer, texture, nullptr, nullptr);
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

// The clear only shows where the backdrop does not cover: the bars of a letterboxed window, or
// everything with the classic art, whose sky it is. The bars stay black: when the screen does not
// fill the output, the sky is one fill over the logical area after a black clear.
static void clear(bool remastered) {
    bool fills = fillsOutput();
    if (remastered && fills) return;
    if (!remastered && fills) {
        drawColor(SkyRed, SkyGreen, SkyBlue);
        SDL_RenderClear(a.renderer);
        return;
    }
    SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
    SDL_RenderClear(a.renderer);
    if (!remastered) fill(0, 0, ScreenWidth, ScreenHeight, SkyRed, SkyGreen, SkyBlue);
}

void drawScene() {
    SDL_Texture* backdrop = backdropTexture();
    clear(backdrop != nullptr);
    if (backdrop) drawBackdrop(backdrop);
    int32_t value = a.game.scene;
    stars(value);
    content(value);
}

void draw() {
    drawScene();
    SDL_RenderPresent(a.renderer);
}
