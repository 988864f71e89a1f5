#include "frontend/fullscreen.h"

#include <SDL.h>

#include "core/state.h"
#include "persist/options.h"
#include "platform/window_mode.h"

int32_t wholeSteps(int32_t w, int32_t h) {
    int32_t across = w / 512;
    int32_t down = h / 384;
    return across < down ? across : down;
}

static void filterAll(SDL_ScaleMode mode) {
    for (Sprite& sprite : a.art)
        for (SDL_Texture* texture : sprite.textures)
            if (texture) SDL_SetTextureScaleMode(texture, mode);
    for (Glyph& glyph : a.glyphs)
        if (glyph.texture) SDL_SetTextureScaleMode(glyph.texture, mode);
    for (auto& pair : a.pictures)
        for (SDL_Texture* texture : pair)
            if (texture) SDL_SetTextureScaleMode(texture, mode);
}

// Until the player chooses, the remastered art fills the screen, and the classic art keeps its
// pixels whole.
bool fillsScreen() { return a.options.scaling == ScalingFill || (a.options.scaling == ScalingByArt && a.backdrop[0]); }

// The picture keeps its shape, with bars where the screen's differs. "Sharp" grows it by whole
// steps only on a screen large enough, so every art pixel stays the same size; "fill" takes the
// largest picture the screen holds, and the classic art's pixels then keep hard edges rather than
// blur across the uneven steps. A window keeps the free scaling it always had.
static void scaleForScreen(bool on) {
    SDL_DisplayMode mode;
    int32_t display = SDL_GetWindowDisplayIndex(a.window);
    bool fits = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && wholeSteps(mode.w, mode.h) >= 1;
    bool fill = fillsScreen();
    SDL_RenderSetIntegerScale(a.renderer, on && fits && !fill ? SDL_TRUE : SDL_FALSE);
    // The remastered art has a backdrop; the classic art has none.
    bool classic = !a.backdrop[0];
    if (classic) filterAll(on && fill ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void setFullscreen(bool on) {
    if (!a.window) return;
    if (!switchWindowMode(a.window, on)) return;
    if (a.renderer) scaleForScreen(on);
}

bool fullscreenNow() {
    return a.window && windowModeFull(a.window);
}

void toggleFullscreen() {
    if (!a.window) return;
    setFullscreen(!fullscreenNow());
    a.options.fullscreen = fullscreenNow();
    saveOptions();
}

void rescaleScreen() {
    if (a.window && a.renderer) scaleForScreen(fullscreenNow());
}
