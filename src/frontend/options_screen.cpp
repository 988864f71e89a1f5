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

static const int32_t labels[OptionsRows] = {MsgMusicVolume, MsgEffectsVolume, MsgFullScreen, MsgScaling,
                                            MsgRumble,      MsgTouch,         MsgGameSpeed,  MsgAutoFire,
                                            MsgFewerFlashes, MsgOnlineHall,   MsgControls,   MsgBack};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

// The volumes are drawn as bars, with no text in the value's place.
static const char* rowValue(int32_t row) {
    const PlayOptions* o = &a.options;
    switch (row) {
    case OptionsMusic:
    case OptionsEffects: return "";
    case OptionsFullscreen: return said(fullscreenNow() ? MsgYes : MsgNo);
    case OptionsScaling: return said(fillsScreen() ? MsgFill : MsgSharp);
    case OptionsRumble: return said(o->rumble ? MsgYes : MsgNo);
    case OptionsTouch: return said(o->touch == TouchButtons ? MsgButtons : MsgFollow);
    case OptionsSpeed: {
        static char percent[16];
        std::snprintf(percent, sizeof percent, "%d%%", 100 - 10 * o->slowSteps);
        return percent;
    }
    case OptionsAutoFire: return said(o->autoFire ? MsgYes : MsgNo);
    case OptionsFewerFlashes: return said(o->fewerFlashes ? MsgYes : MsgNo);
    case OptionsOnline: return said(o->online ? MsgOn : MsgOff);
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
    volumeBar(OptionsMusic, a.options.musicVolume);
    volumeBar(OptionsEffects, a.options.effectsVolume);
    centred(350, said(MsgPrefsHint), 1, 174, 179, 223);
}

void applyVolumes() {
    if (a.audioDevice) SDL_LockAudioDevice(a.audioDevice);
    audioVolumes(&a.audio, a.options.musicVolume, a.options.effectsVolume);
    if (a.audioDevice) SDL_UnlockAudioDevice(a.audioDevice);
}

// The new level is heard at once, even in the menus where nothing else sounds.
static void changeVolume(int32_t* volume, int32_t step, bool music) {
    if (step == 0) *volume = *volume < VolumeSteps ? *volume + 1 : 0;
    else *volume = std::clamp(*volume + step, 0, int32_t{VolumeSteps});
    applyVolumes();
    if (!a.audioDevice || !a.settings.soundEffects) return;
    SDL_LockAudioDevice(a.audioDevice);
    if (music) audioMusicSample(&a.audio);
    else audioEffect(&a.audio, EffectLaser);
    SDL_UnlockAudioDevice(a.audioDevice);
}

// Right raises the speed by a tenth and Left lowers it, each stopping at its end; Return goes down
// from 100 % to 50 % and round again.
static void changeSpeed(int32_t* slowSteps, int32_t step) {
    if (step == 0) *slowSteps = *slowSteps < MostSlowSteps ? *slowSteps + 1 : 0;
    else *slowSteps = std::clamp(*slowSteps - step, 0, int32_t{MostSlowSteps});
}

// Back to the preferences, on the row that leads to the options.
static void leaveOptions() {
    changeScene(ScenePrefs);
    a.menuCursor = PrefsMore;
}

void chooseOption(int32_t row, int32_t step) {
    PlayOptions* o = &a.options;
    switch (static_cast<OptionsRow>(row)) {
    case OptionsMusic: changeVolume(&o->musicVolume, step, true); break;
    case OptionsEffects: changeVolume(&o->effectsVolume, step, false); break;
    case OptionsFullscreen: toggleFullscreen(); return; // which saves
    case OptionsScaling:
        o->scaling = fillsScreen() ? ScalingSharp : ScalingFill;
        rescaleScreen();
        break;
    case OptionsRumble:
        o->rumble = !o->rumble;
        padRumble(SoundExtraShip); // felt at once when switched on
        break;
    case OptionsTouch: o->touch = o->touch == TouchButtons ? TouchFollow : TouchButtons; break;
    case OptionsSpeed: changeSpeed(&o->slowSteps, step); break;
    case OptionsAutoFire: o->autoFire = !o->autoFire; break;
    case OptionsFewerFlashes: o->fewerFlashes = !o->fewerFlashes; break;
    case OptionsOnline:
        o->online = !o->online;
        startOnline();
        break;
    case OptionsControls: openControls(); return;
    case OptionsBack: leaveOptions(); return;
    case OptionsRows: return;
    }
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
