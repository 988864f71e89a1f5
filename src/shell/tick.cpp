#include "shell/tick.h"

#include <SDL.h>

#include "audio/sounds.h"
#include "core/state.h"
#include "frontend/controls.h"
#include "frontend/gamepad.h"
#include "frontend/name_entry.h"
#include "frontend/rumble.h"
#include "frontend/runs.h"
#include "frontend/attract.h"
#include "frontend/touch_input.h"
#include "frontend/watch.h"
#include "game/step.h"
#include "online/online.h"

enum { GameOverTicks = 155 };

uint64_t readControls() {
    // The pad used last steers and fires as the keys do, through the same word, so its games
    // replay like any other.
    uint32_t pad = padHeld();
    bool left = controlHeld(ControlLeft) || (pad & PadLeft);
    bool right = controlHeld(ControlRight) || (pad & PadRight);
    // A held key takes the ship back from the mouse until the mouse moves again.
    if (left || right) a.mouseSteering = false;
    // A finger on the field steers and fires whatever the control preference says.
    bool mouse = (a.settings.mouseControl && a.mouseSteering) || a.touchHeld;
    bool fire;
    bool pressed = a.firePressed || touchRepeatsFire();
    if (pressed) {
        // A latched press fires even if the key was held last tick or is already up again.
        fire = true;
    } else {
        fire = controlHeld(ControlFire) || (a.settings.mouseControl && a.mouseDown) || touchFires() || (pad & PadFire);
    }
    // Auto fire makes every tick of held fire a press, which fires whenever the laser can; the words
    // carry the presses, so its runs replay without it.
    if (fire && autoFireOn()) pressed = true;
    a.firePressed = false;
    uint64_t bits = 0;
    if (left) bits |= InputLeft;
    if (right) bits |= InputRight;
    if (fire) bits |= InputFire;
    if (pressed) bits |= InputPress;
    if (mouse) bits |= InputMouse;
    return inputWord(bits, static_cast<float>(a.mouseX));
}

// Each sound event of the game and the effect it starts, in the order they are started.
static const struct {
    uint32_t event;
    int32_t effect;
} soundEffects[] = {
    {SoundShot, EffectLaser},
    {SoundHit, EffectHit},
    {SoundShipLost, EffectShipLost},
    {SoundHyperspace, EffectHyperspace},
    {SoundExtraShip, EffectExtraShip},
};

static void playSounds() {
    // One lock for the music and every effect, so the callback never sees half a tick.
    SDL_LockAudioDevice(a.audioDevice);
    audioPace(&a.audio, runSpeedPercent());
    audioMusic(&a.audio, a.game.scene == ScenePlay);
    for (const auto& sound : soundEffects)
        if (a.game.sounds & sound.event) audioEffect(&a.audio, sound.effect);
    SDL_UnlockAudioDevice(a.audioDevice);
}

void tick() {
    if (a.replays.watch.on) {
        watchTick();
    } else {
        bool paused = a.game.scene == ScenePause;
        uint64_t word = readControls();
        step(&a.game, word);
        recordTick(word, paused);
        attractTick();
        onlineTick();
    }
    if (!a.replays.watch.on && a.game.scene == SceneGameOver && a.game.timer >= GameOverTicks) completeRun();
    if (a.audioDevice && a.settings.soundEffects) playSounds();
    // A watched run is not the player's own ship.
    if (!a.replays.watch.on) padRumble(a.game.sounds);
    // Events of a silent tick are dropped, never played late.
    a.game.sounds = 0;
}
