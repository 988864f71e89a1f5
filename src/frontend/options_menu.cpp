/*
 * Applies a choice on the options list to a.options, passes the change on to sound, screen or
 * gamepad, and then saves. Volume changes go through changeVolume, which also plays a sample at
 * the new level. Cases that return early skip the save at the end of chooseOption.
 */
#include "frontend/options_menu.h"

#include <SDL.h>

#include <algorithm>

#include "audio/sounds.h"
#include "core/state.h"
#include "frontend/fullscreen.h"
#include "frontend/gamepad.h"
#include "frontend/layout.h"
#include "frontend/menu.h"
#include "persist/options.h"

void applyVolumes() {
    // The audio callback uses the same synthesiser, so it is held off while the volumes change;
    // with no device open there is nothing to lock.
    if (a.audioDevice) SDL_LockAudioDevice(a.audioDevice);
    audioVolumes(&a.audio, a.options.musicVolume, a.options.effectsVolume);
    if (a.audioDevice) SDL_UnlockAudioDevice(a.audioDevice);
}

// The new level is heard at once, even in the menus where nothing else sounds.
static void changeVolume(int32_t* volume, int32_t step, bool music) {
    // Only step 0 goes round, from VolumeSteps to 0; a step of -1 at 0 stays at 0.
    if (step == 0) *volume = *volume < VolumeSteps ? *volume + 1 : 0;
    else *volume = std::clamp(*volume + step, 0, int32_t{VolumeSteps});
    applyVolumes();
    if (!a.audioDevice || !a.settings.soundEffects) return;
    SDL_LockAudioDevice(a.audioDevice);
    if (music) audioMusicSample(&a.audio);
    else audioEffect(&a.audio, EffectLaser);
    SDL_UnlockAudioDevice(a.audioDevice);
}

void chooseOption(int32_t row, int32_t step) {
    PlayOptions* o = &a.options;
    switch (static_cast<OptionsRow>(row)) {
    case OptionsMusic: changeVolume(&o->musicVolume, step, true); break;
    case OptionsEffects: changeVolume(&o->effectsVolume, step, false); break;
    case OptionsFullscreen: toggleFullscreen(); return; // which saves
    case OptionsScaling:
        o->scaling = o->scaling == ScalingFill ? ScalingSharp : ScalingFill;
        rescaleScreen();
        break;
    case OptionsRumble:
        o->rumble = !o->rumble;
        padRumble(SoundExtraShip); // felt at once when switched on
        break;
    case OptionsTouch: o->touch = o->touch == TouchButtons ? TouchFollow : TouchButtons; break;
    case OptionsBack: leaveOptions(); return;
    case OptionsRows: return;
    }
    saveOptions();
}

void leaveOptions() {
    // changeScene sets the cursor to 0, so the row must be chosen after it.
    changeScene(ScenePrefs);
    a.menuCursor = PrefsMore;
}
