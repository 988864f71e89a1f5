#include "frontend/menu.h"

#include <SDL.h>

#include <cstring>

#include "audio/synth.h"
#include "persist/settings.h"
#include "shell/state.h"
#include "text/language.h"

void resetMenu() {
    a.menuCursor = 0;
    a.rebinding = -1;
    a.confirmClear = false;
}

static void goTo(int32_t value) {
    scene(&a.game, value);
    resetMenu();
}

static void chooseTitle(bool alt) {
    switch (a.menuCursor) {
    case 0:
        begin(&a.game, alt, static_cast<uint32_t>(SDL_GetPerformanceCounter()));
        // A click or fire press that started the game must not also steer or fire in it.
        a.mouseSteering = false;
        a.firePressed = false;
        break;
    case 1: goTo(ScenePrefs); break;
    case 2: goTo(SceneHall); break;
    case 3: goTo(SceneHelp); break;
    case 4: a.quitRequested = true; break;
    }
}

static void toggleSound() {
    bool wasOn = a.settings.soundEffects;
    a.settings.soundEffects = !wasOn;
    // Voices left sounding would otherwise hold their last note for ever.
    if (wasOn && a.audioDevice) {
        SDL_LockAudioDevice(a.audioDevice);
        audioSilence(&a.audio);
        SDL_UnlockAudioDevice(a.audioDevice);
    }
}

static void cycleLanguage(bool left) {
    Settings* s = &a.settings;
    s->language = left ? (s->language + 6) % 7 : (s->language + 8) % 7;
    a.activeLanguage = s->language ? s->language : systemLanguage();
}

static void clearHighScores() {
    if (a.confirmClear) std::memset(a.settings.hallOfFame, 0, sizeof a.settings.hallOfFame);
    a.confirmClear = !a.confirmClear;
}

static void choosePrefs(bool left) {
    Settings* s = &a.settings;
    switch (a.menuCursor) {
    case 0: s->shipModel = left ? (s->shipModel + 5) % 6 : (s->shipModel + 1) % 6; break;
    case 1: toggleSound(); break;
    case 2: s->grayscale = !s->grayscale; break;
    case 3: s->mouseControl = !s->mouseControl; break;
    case 4:
    case 5:
    case 6: a.rebinding = a.menuCursor - 4; break;
    case 7: cycleLanguage(left); break;
    case 8: clearHighScores(); break;
    case 9: goTo(SceneAbout); break;
    case 10: goTo(SceneTitle); break;
    }
    // Every activation is written out, even one that only starts a capture or leaves.
    save();
}

void choose(bool left, bool alt) {
    switch (static_cast<Scene>(a.game.scene)) {
    case SceneTitle: chooseTitle(alt); break;
    case SceneHall:
    case SceneHelp: goTo(SceneTitle); break;
    case SceneAbout: goTo(ScenePrefs); break;
    case ScenePrefs: choosePrefs(left); break;
    case SceneHyperspace:
    case SceneWaveIntro:
    case ScenePlay:
    case ScenePause:
    case SceneShipLost:
    case SceneGameOver:
    case SceneNameEntry: break;
    }
}

// The bands start two pixels above each highlight bar of the screens and include both edges.
int32_t mouseItem(int32_t value, int32_t x, int32_t y) {
    if (value == SceneTitle && x >= 154 && x <= 358 && y >= 211 && y <= 328)
        return y - 211 >= 115 ? 4 : (y - 211) / 23;
    if (value == ScenePrefs && x >= 87 && x <= 425 && y >= 61 && y <= 324) return (y - 61) / 24;
    return -1;
}
