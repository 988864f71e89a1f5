/*
 * Draws the preferences list and turns presses and clicks on it into changes of a.settings. Both
 * inputs end in choosePrefs, which acts on the row under a.menuCursor, so a click moves the cursor
 * before it chooses. A key row only sets a.rebinding; captureKey stores the key, and until then
 * presses other than Back are swallowed here. The row constants tie labels, values and actions
 * together, so their orders must agree.
 */
#include "frontend/prefs_screen.h"

#include <SDL.h>

#include <cstring>

#include "audio/synth.h"
#include "core/state.h"
#include "frontend/layout.h"
#include "frontend/menu_action.h"
#include "frontend/menu_list.h"
#include "frontend/panel.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/sprite.h"
#include "game/scene.h"
#include "persist/settings.h"
#include "text/catalog.h"
#include "text/font.h"
#include "text/language.h"

// Indexed by shipModel, 0 to 5, like the sprites from ShipSprites on. The header's extern
// declaration gives this const array its external linkage.
const char* const ships[6] = {"VEVAVIRADI", "ULTRA", "VORIDEVUV", "REDUDIZE", "D-IRUZOV", "SKIPPER'S"};

// Catalog rows of the labels, top to bottom.
static const int32_t labels[PrefsRows] = {MsgShipModel, MsgSoundEffects,    MsgScreen,    MsgShipControl,
                                           MsgLeft,      MsgRight,           MsgFire,      MsgLanguage,
                                           MsgClearHighScores, MsgAboutGame, MsgBack, MsgMoreOptions};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

// While this binding's capture waits, the prompt stands in for the key's name.
static const char* bindingValue(int32_t which) {
    if (a.rebinding == which) return said(MsgPressAKey);
    return keyName(a.activeLanguage, a.settings.bindings[which]);
}

static const char* rowValue(int32_t row) {
    const Settings* s = &a.settings;
    switch (row) {
    case PrefsShipModel: return ships[s->shipModel];
    case PrefsSound: return said(s->soundEffects ? MsgOn : MsgOff);
    case PrefsScreen: return said(s->grayscale ? MsgGrayscale : MsgColor);
    case PrefsControl: return said(s->mouseControl ? MsgMouse : MsgKeyboard);
    case PrefsLeftKey:
    case PrefsRightKey:
    // The key rows and the bindings must run in the same order: PrefsLeftKey gives BindLeft, the
    // row after it BindLeft + 1.
    case PrefsFireKey: return bindingValue(BindLeft + row - PrefsLeftKey);
    case PrefsLanguage: return s->language == 0 ? said(MsgSystem) : languageName(s->language);
    case PrefsClear: return a.confirmClear ? said(MsgConfirm) : "";
    }
    return "";
}

// The list on screen: the options' rows or the preferences'.
static int32_t rowsShown() { return a.game.scene == SceneOptions ? int32_t{OptionsRows} : int32_t{PrefsRows}; }

void drawPrefsRow(int32_t i, const char* label, const char* value) {
    // The spacing depends on how many rows the list on screen has, so the count comes from the
    // scene.
    int32_t y = listRowY(rowsShown(), i);
    if (a.menuCursor == i) panel(PrefsBarX, y, PrefsBarWidth, PrefsBarHeight);
    text(100, y + 2, label, 1, 225, 225, 240);
    text(300, y + 2, value, 1, 255, 220, 112);
}

void drawPrefs() {
    centred(25, said(MsgPrefsHeading), 2, 255, 220, 113);
    for (int32_t i = 0; i < PrefsRows; i++) {
        drawPrefsRow(i, said(labels[i]), rowValue(i));
        // Drawn after its row, so the ship lies over the highlight bar.
        if (i == PrefsShipModel) drawSprite(ShipSprites + a.settings.shipModel, 398, listBarY(PrefsRows) + 10);
    }
    centred(350, said(MsgPrefsHint), 1, 174, 179, 223);
}

static void toggleSound() {
    bool wasOn = a.settings.soundEffects;
    a.settings.soundEffects = !wasOn;
    // Voices left sounding would otherwise hold their last note for ever.
    if (wasOn && a.audioDevice) {
        // SDL runs an audio callback on its own thread; the lock keeps it out while the voices are
        // reset.
        SDL_LockAudioDevice(a.audioDevice);
        audioSilence(&a.audio);
        SDL_UnlockAudioDevice(a.audioDevice);
    }
}

// Seven values go round, 0 following the system: left from 0 gives (0 + 6) % 7 = 6, right from 6
// gives (6 + 8) % 7 = 0.
static void cycleLanguage(bool left) {
    Settings* s = &a.settings;
    s->language = left ? (s->language + 6) % 7 : (s->language + 8) % 7;
    a.activeLanguage = s->language ? s->language : systemLanguage();
}

// The first choice arms the row; the second clears the table and disarms it.
static void clearHighScores() {
    if (a.confirmClear) {
        // Copied before the clearing, since the replays to drop are found by comparing the old
        // entries with the new.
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
    // Adding 5 steps back without going negative: 0 becomes 5.
    case PrefsShipModel: s->shipModel = left ? (s->shipModel + 5) % 6 : (s->shipModel + 1) % 6; break;
    case PrefsSound: toggleSound(); break;
    case PrefsScreen: s->grayscale = !s->grayscale; break;
    case PrefsControl: s->mouseControl = !s->mouseControl; break;
    case PrefsLeftKey:
    case PrefsRightKey:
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

// Left and Right only act on the rows that hold a value to cycle.
static bool cyclesValue(int32_t row) {
    // The range relies on the ship, sound, screen and control rows being consecutive. Left and
    // Right therefore cannot start a capture, clear the scores or change the page.
    return (row >= PrefsShipModel && row <= PrefsControl) || row == PrefsLanguage;
}

// An armed CLEAR HIGH SCORES is disarmed first, so one Escape never leaves with it armed.
static void prefsBack() {
    if (a.confirmClear) a.confirmClear = false;
    else changeScene(SceneTitle);
}

void prefsAction(uint32_t actions) {
    if (a.rebinding >= 0) {
        if (actions & ActionBack) a.rebinding = -1;
        return;
    }
    // One press does one thing: Back wins over moving, moving over choosing.
    if (actions & ActionBack) prefsBack();
    else if (actions & (ActionUp | ActionDown)) moveListCursor(PrefsRows, actions & ActionUp ? -1 : 1);
    else if (actions & ActionChoose) choosePrefs(false);
    else if ((actions & (ActionLeft | ActionRight)) && cyclesValue(a.menuCursor)) choosePrefs(actions & ActionLeft);
}

// The count must be the one the list was drawn with, or the bands miss the bars.
int32_t prefsItemAt(int32_t rows, int32_t x, int32_t y) {
    return bandItem(x, y, rows, PrefsBarX, listBarY(rows), PrefsBarWidth, listRowStep(rows), PrefsBandMargin, 0);
}

void prefsClick(int32_t x, int32_t y) {
    int32_t item = prefsItemAt(PrefsRows, x, y);
    if (item < 0) return;
    a.menuCursor = item;
    choosePrefs(false);
}
