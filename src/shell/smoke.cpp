#include "shell/smoke.h"

#include <cstdio>

#include "assets/textures.h"
#include "core/state.h"
#include "frontend/draw.h"
#include "frontend/scene_change.h"
#include "selftest/capture.h"
#include "selftest/languages.h"
#include "selftest/scratch.h"
#include "shell/smoke_keys.h"
#include "text/font.h"

static const Glyph& glyphOf(uint32_t codepoint) {
    int32_t slot = glyphIndex(codepoint);
    return a.glyphs[slot < 0 ? 31 : slot];
}

// The loaded font must have the spacing every screen's layout was made for.
static bool fontSpacingHolds(bool classicArt) {
    return glyphOf(' ').width == 0 && textWidth(" ", 1) == 6 && textWidth("GUN STATUS", 2) == 120 &&
           glyphOf('I').offset == (classicArt ? 2 : 0);
}

// A frame of the smoke run: drawn, captured before it is presented, then presented.
static bool show() {
    if (a.settings.grayscale) makeGrayTwins();
    drawScene();
    bool captured = capture();
    SDL_RenderPresent(a.renderer);
    return captured;
}

// The preferences part works in a folder of its own inside the one given, so that an "arcade.txt"
// already there is never touched.
static bool languagesHold(const char* prefsFolder) {
    char* scratch = nullptr;
    if (prefsFolder && !(scratch = makeScratchFolder(prefsFolder))) return false;
    bool passed = testLanguages(scratch);
    removeScratchFolder(scratch);
    if (!passed) std::fputs("Language integration test failed.\n", stderr);
    return passed;
}

int runSmoke(const Options* options) {
    if (!fontSpacingHolds(options->classicArt)) {
        std::fputs("Font spacing could not be loaded.\n", stderr);
        return 1;
    }
    if (!languagesHold(options->prefsTestText)) return 1;
    if (options->languageOverride) a.activeLanguage = options->languageOverride;
    if (!show()) return 1;
    if (!testShortcuts()) {
        std::fputs("Keyboard integration test failed.\n", stderr);
        return 1;
    }
    if (!show()) return 1;
    if (capturePrefix) {
        changeScene(SceneHall);
        if (!show()) return 1;
        changeScene(ScenePrefs);
        a.settings.grayscale = true; // shown, never saved
        if (!show()) return 1;
        changeScene(SceneOptions);
        if (!show()) return 1;
        changeScene(SceneControls);
        if (!show()) return 1;
    }
    std::fputs("Rendered title and play; checked keyboard controls, six languages and System mode.\n", stdout);
    return 0;
}
