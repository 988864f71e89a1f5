#include "frontend/options_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "audio/sounds.h"
#include "core/state.h"
#include "frontend/controls_screen.h"
#include "frontend/fullscreen.h"
#include "frontend/layout.h"
#include "frontend/menu_action.h"
#include "frontend/menu_list.h"
#include "frontend/panel.h"
#include "frontend/prefs_screen.h"
#include "frontend/rumble.h"
#include "frontend/scene_change.h"
#include "game/scene.h"
#include "online/online.h"
#include "persist/options.h"
#include "text/catalog.h"
#include "text/font.h"

// How an option's row shows its value, and how a choice changes it.
enum OptionLook : int32_t {
    LookLevel,  // a volume: a bar, no text; Left and Right step to the ends, Return goes up and round
    LookSpeed,  // the game speed in per cent: Right raises it and Left lowers it, each stopping at its
                // end; Return lowers it and goes round from 50 % to 100 %
    LookYesNo,  // YES or NO, switched either way
    LookOnOff,  // ON or OFF, switched either way
    LookScreen, // YES or NO as the window is now; the window switches it, and saves
    LookFill,   // FILL or SHARP as full screen is scaled now
    LookFinger, // FOLLOW or BUTTONS, switched either way
};

// The option of each row that has one, and its look.
struct OptionRow {
    OptionField field;
    OptionLook look;
};

#define OPTIONS_ROW(type, member, name, key, low, high, words, initial, label, look) {Field##name, Look##look},
#define OPTIONS_NO_ROW(...)
static const OptionRow optionRows[OptionsControls] = {PLAY_OPTIONS(OPTIONS_ROW, OPTIONS_NO_ROW)};
#undef OPTIONS_ROW

#define OPTIONS_LABEL(type, member, name, key, low, high, words, initial, label, look) Msg##label,
static const int32_t labels[OptionsRows] = {PLAY_OPTIONS(OPTIONS_LABEL, OPTIONS_NO_ROW) MsgControls, MsgBack};
#undef OPTIONS_LABEL
#undef OPTIONS_NO_ROW

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

// The value of the option on a row that has one.
static int32_t rowOption(int32_t row) {
    return optionValue(&a.options, optionRows[row].field);
}

// The text in a row's value place; a volume has none, being drawn as a bar.
static const char* rowValue(int32_t row) {
    if (row < 0 || row >= OptionsControls) return "";
    int32_t value = rowOption(row);
    switch (optionRows[row].look) {
    case LookLevel: return "";
    case LookSpeed: {
        static char percent[16];
        std::snprintf(percent, sizeof percent, "%d%%", 100 - 10 * value);
        return percent;
    }
    case LookYesNo: return said(value ? MsgYes : MsgNo);
    case LookOnOff: return said(value ? MsgOn : MsgOff);
    case LookScreen: return said(fullscreenNow() ? MsgYes : MsgNo);
    case LookFill: return said(fillsScreen() ? MsgFill : MsgSharp);
    case LookFinger: return said(value == TouchButtons ? MsgButtons : MsgFollow);
    }
    return "";
}

// A volume as ten steps in the value's place, lit up to the level, and the level after them.
static void volumeBar(int32_t row, int32_t volume) {
    int32_t y = listRowY(OptionsRows, row) + 5;
    for (int32_t step = 0; step < VolumeSteps; step++) {
        int32_t x = 300 + step * 9, tall = 5 + step / 2;
        if (step < volume) fill(x, y + 10 - tall, 7, tall, 255, 220, 112);
        else fill(x, y + 10 - tall, 7, tall, 84, 80, 120);
    }
    char level[8];
    std::snprintf(level, sizeof level, "%d", volume);
    text(300 + VolumeSteps * 9 + 6, y - 3, level, 1, 255, 220, 112);
}

void drawOptions() {
    centred(25, said(MsgOptionsHeading), 2, 255, 220, 113);
    for (int32_t i = 0; i < OptionsRows; i++) drawPrefsRow(i, said(labels[i]), rowValue(i));
    for (int32_t i = 0; i < OptionsControls; i++)
        if (optionRows[i].look == LookLevel) volumeBar(i, rowOption(i));
    centred(350, said(MsgPrefsHint), 1, 174, 179, 223);
}

void applyVolumes() {
    if (a.audioDevice) SDL_LockAudioDevice(a.audioDevice);
    audioVolumes(&a.audio, a.options.musicVolume, a.options.effectsVolume);
    if (a.audioDevice) SDL_UnlockAudioDevice(a.audioDevice);
}

// A volume or the game speed one step up or down (step -1 or 1), stopping at the ends, or with step
// 0 one up and round from high to 0.
static int32_t stepped(int32_t value, int32_t step, int32_t high) {
    if (step == 0) return value < high ? value + 1 : 0;
    return std::clamp(value + step, 0, high);
}

// The new value as the row's look changes it.
static int32_t changed(int32_t row, int32_t step) {
    int32_t value = rowOption(row);
    switch (optionRows[row].look) {
    case LookLevel: return stepped(value, step, VolumeSteps);
    case LookSpeed: return stepped(value, -step, MostSlowSteps); // Right takes a tenth off the slowing
    case LookYesNo:
    case LookOnOff:
    case LookFinger: return value ? 0 : 1;
    case LookScreen: break; // the window switches, in chooseOption
    case LookFill: return fillsScreen() ? ScalingSharp : ScalingFill;
    }
    return value;
}

// What a changed option sets going at once. A new volume is heard, even in the menus where nothing
// else sounds.
static void takeEffect(int32_t row) {
    switch (row) {
    case OptionsMusic:
    case OptionsEffects:
        applyVolumes();
        if (!a.audioDevice || !a.settings.soundEffects) return;
        SDL_LockAudioDevice(a.audioDevice);
        if (row == OptionsMusic) audioMusicSample(&a.audio);
        else audioEffect(&a.audio, EffectLaser);
        SDL_UnlockAudioDevice(a.audioDevice);
        return;
    case OptionsScaling: rescaleScreen(); return;
    case OptionsRumble: padRumble(SoundExtraShip); return; // felt at once when switched on
    case OptionsOnline: startOnline(); return;
    }
}

// Back to the preferences, on the row that leads to the options.
static void leaveOptions() {
    changeScene(ScenePrefs);
    a.menuCursor = PrefsMore;
}

void chooseOption(int32_t row, int32_t step) {
    switch (row) {
    case OptionsControls: openControls(); return;
    case OptionsBack: leaveOptions(); return;
    }
    if (row < 0 || row >= OptionsControls) return;
    if (optionRows[row].look == LookScreen) {
        toggleFullscreen(); // which saves
        return;
    }
    setOptionValue(&a.options, optionRows[row].field, changed(row, step));
    takeEffect(row);
    saveOptions();
}

void optionsAction(uint32_t actions) {
    if (actions & ActionBack) leaveOptions();
    else if (actions & (ActionUp | ActionDown)) moveListCursor(OptionsRows, actions & ActionUp ? -1 : 1);
    else if (actions & ActionChoose) chooseOption(a.menuCursor, 0);
    else if ((actions & (ActionLeft | ActionRight)) && a.menuCursor != OptionsBack && a.menuCursor != OptionsControls)
        chooseOption(a.menuCursor, actions & ActionLeft ? -1 : 1);
}

void optionsClick(int32_t x, int32_t y) {
    int32_t item = prefsItemAt(OptionsRows, x, y);
    if (item < 0) return;
    a.menuCursor = item;
    chooseOption(item, 0);
}
