/*
 * Carries out what a chosen menu row stands for and works out which row the mouse is on. choose()
 * branches on the current scene's screen; the title, preferences and options then go by
 * a.menuCursor, the hall by its own pick, so these must be set before the call. Moves between the
 * menus pass through changeScene, which clears what the last screen left pending. The cursor, the
 * armed clear and the key capture live in the shared state a.
 */
#include "frontend/menu.h"

#include <SDL.h>

#include <cstring>

#include "audio/synth.h"
#include "core/state.h"
#include "frontend/layout.h"
#include "frontend/options_menu.h"
#include "frontend/runs.h"
#include "game/scene.h"
#include "persist/settings.h"
#include "text/language.h"

void changeScene(int32_t value) {
    scene(&a.game, value);
    a.menuCursor = 0;
    a.rebinding = -1;
    a.confirmClear = false;
    if (value == SceneHall) {
        // -1 is the pick for no row, so a pick from an earlier visit does not carry over.
        a.replays.hallPick = -1;
        findHallReplays();
    }
}

static void chooseTitle(bool alt) {
    switch (a.menuCursor) {
    case TitleNewGame:
        startRun(alt, static_cast<uint32_t>(SDL_GetPerformanceCounter()), a.practiceWave);
        // A click or fire press that started the game must not also steer or fire in it.
        a.mouseSteering = false;
        a.firePressed = false;
        break;
    case TitlePreferences: changeScene(ScenePrefs); break;
    case TitleHighScores: changeScene(SceneHall); break;
    case TitleHowToPlay: changeScene(SceneHelp); break;
    case TitleQuit: a.quitRequested = true; break;
    }
}

void stepPracticeWave(int32_t step) {
    // A practice wave of 0, none chosen yet, counts as 1. The result stops at both ends instead of
    // going round: with wave 5 the furthest reached, a step up from 4 gives 5 and another stays at
    // 5.
    int32_t wave = (a.practiceWave > 1 ? a.practiceWave : 1) + step;
    int32_t furthest = a.options.reachedWave > 1 ? a.options.reachedWave : 1;
    a.practiceWave = wave < 1 ? 1 : wave > furthest ? furthest : wave;
}

static void toggleSound() {
    bool wasOn = a.settings.soundEffects;
    a.settings.soundEffects = !wasOn;
    // Voices left sounding would otherwise hold their last note for ever.
    if (wasOn && a.audioDevice) {
        // The lock keeps the audio callback from running while the voices it reads are being
        // silenced.
        SDL_LockAudioDevice(a.audioDevice);
        audioSilence(&a.audio);
        SDL_UnlockAudioDevice(a.audioDevice);
    }
}

static void cycleLanguage(bool left) {
    Settings* s = &a.settings;
    // Adding 6 or 8 modulo 7 steps back or on by one without a negative remainder: from 0, left
    // gives 6 and right gives 1. Setting 0 follows the system's language.
    s->language = left ? (s->language + 6) % 7 : (s->language + 8) % 7;
    a.activeLanguage = s->language ? s->language : systemLanguage();
}

static void clearHighScores() {
    // The first activation only arms the clear, the second carries it out and disarms. The old
    // table is copied first because dropFallenHallReplays needs the entries as they were before
    // clearing.
    if (a.confirmClear) {
        HighScore before[HallEntries];
        std::memcpy(before, a.settings.hallOfFame, sizeof before);
        clearHallOfFame();
        dropFallenHallReplays(before);
    }
    a.confirmClear = !a.confirmClear;
}

static void choosePrefs(bool left) {
    Settings* s = &a.settings;
    switch (a.menuCursor) {
    case PrefsShipModel: s->shipModel = left ? (s->shipModel + 5) % 6 : (s->shipModel + 1) % 6; break;
    case PrefsSound: toggleSound(); break;
    case PrefsScreen: s->grayscale = !s->grayscale; break;
    case PrefsControl: s->mouseControl = !s->mouseControl; break;
    case PrefsLeftKey:
    case PrefsRightKey:
    // The row's distance from PrefsLeftKey is added to BindLeft, so the three key rows must stay
    // adjacent and in the order of the bindings.
    case PrefsFireKey: a.rebinding = BindLeft + a.menuCursor - PrefsLeftKey; break;
    case PrefsLanguage: cycleLanguage(left); break;
    case PrefsClear: clearHighScores(); break;
    case PrefsAbout: changeScene(SceneAbout); break;
    case PrefsBack: changeScene(SceneTitle); break;
    case PrefsMore: changeScene(SceneOptions); break;
    }
    // Every activation is written out, even one that only starts a capture or leaves.
    save();
}

void choose(bool left, bool alt) {
    switch (sceneRow(a.game.scene)->screen) {
    case ScreenTitle: chooseTitle(alt); break;
    case ScreenHall:
        if (!watchHallRow(a.replays.hallPick)) changeScene(SceneTitle);
        break;
    case ScreenHelp: changeScene(SceneTitle); break;
    case ScreenAbout: changeScene(ScenePrefs); break;
    case ScreenPrefs: choosePrefs(left); break;
    case ScreenOptions: chooseOption(a.menuCursor, left ? -1 : 0); break;
    case ScreenNone:
    case ScreenHyperspace:
    case ScreenPlay: break;
    }
}

// The item whose band holds (x, y), or -1. Bands are one row step high, start BandAbove pixels
// above each bar and reach `margin` pixels past both ends of it; the last one reaches `tail` lower.
static int32_t bandItem(int32_t x, int32_t y, int32_t items, int32_t barX, int32_t barY, int32_t barWidth,
                        int32_t step, int32_t margin, int32_t tail) {
    int32_t top = barY - BandAbove;
    int32_t bottom = top + step * items - 1 + tail;
    // Both ends of the range are inclusive. Testing y against top first also keeps the division
    // below from rounding a small negative offset up to item 0.
    if (x < barX - margin || x > barX + barWidth + margin || y < top || y > bottom) return -1;
    int32_t item = (y - top) / step;
    // The tail lies beyond the last full step. On the title, top is 211 and five steps of 23 end
    // at 325, so y = 326 divides to item 5 and is brought back to 4, QUIT.
    return item < items ? item : items - 1;
}

void moveHallPick(int32_t step) {
    // Around a ring of "none" and the rows that have a replay.
    int32_t row = a.replays.hallPick;
    // The ring has LastRunRow + 1 rows and the -1 place, so this many steps visit each place once.
    // Since -1 is accepted as a stop, the search ends there even when no row has a replay.
    for (int32_t i = 0; i < LastRunRow + 2; i++) {
        row += step;
        if (row > LastRunRow) row = -1;
        if (row < -1) row = LastRunRow;
        if (row == -1 || (a.replays.hallReplays & (1u << row))) break;
    }
    a.replays.hallPick = row;
}

int32_t hallRowAt(int32_t x, int32_t y) {
    // Rows start 3 pixels above their text line, at 130: y = 130 to 148 is row 0. Without the
    // upper test, y = 129 would divide to 0 as well and hit the first row.
    if (x < HallRowLeft || x > HallRowRight || y < HallRowTop - 3) return -1;
    int32_t row = (y - (HallRowTop - 3)) / HallRowStep;
    return row <= LastRunRow ? row : -1;
}

int32_t mouseItem(int32_t value, int32_t x, int32_t y) {
    if (value == SceneTitle)
        return bandItem(x, y, TitleItems, TitleBarX, TitleBarY, TitleBarWidth, TitleRowStep, TitleBandMargin,
                        TitleBandTail);
    if (value == ScenePrefs || value == SceneOptions)
        return bandItem(x, y, value == ScenePrefs ? int32_t{PrefsRows} : int32_t{OptionsRows}, PrefsBarX, PrefsBarY,
                        PrefsBarWidth, PrefsRowStep, PrefsBandMargin, 0);
    return -1;
}
