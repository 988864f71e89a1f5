#include "frontend/draw.h"

#include "core/state.h"
#include "frontend/controls_screen.h"
#include "frontend/hall_screen.h"
#include "frontend/info_screen.h"
#include "frontend/options_screen.h"
#include "frontend/panel.h"
#include "frontend/play_screen.h"
#include "frontend/prefs_screen.h"
#include "frontend/sky.h"
#include "frontend/starfield.h"
#include "frontend/title_screen.h"
#include "frontend/touch_input.h"
#include "frontend/watch.h"
#include "frontend/screen_table.h"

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

static void stars(const ScreenRow* row) {
    switch (row->stars) {
    case StarsByTimer: drawStars(a.game.timer); return;
    case StarsByPlayClock: drawStars(a.game.playClock); return;
    case StarsStreaks: drawStreaks(a.game.timer); return;
    }
}

static void content(const ScreenRow* row) {
    switch (row->screen) {
    case ScreenNone: return;
    case ScreenTitle: drawTitle(); return;
    case ScreenHall: drawHall(); return;
    case ScreenPrefs: drawPrefs(); return;
    case ScreenHelp: drawHelp(); return;
    case ScreenAbout: drawAbout(); return;
    case ScreenHyperspace: drawHyperspace(); return;
    case ScreenPlay: drawPlay(); return;
    case ScreenOptions: drawOptions(); return;
    case ScreenControls: drawControls(); return;
    }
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
    const ScreenRow* row = screenRow(a.game.scene);
    stars(row);
    content(row);
    // A watched run is marked as such on every screen it shows, hyperspace included.
    if (a.replays.watch.on) drawWatchMark();
}

void draw() {
    drawScene();
    drawTouchButtons();
    SDL_RenderPresent(a.renderer);
}
