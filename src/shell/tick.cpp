#include "shell/tick.h"

#include <SDL.h>

#include <cstring>

#include "audio/sounds.h"
#include "frontend/gamepad.h"
#include "frontend/name_entry.h"
#include "game/step.h"
#include "shell/state.h"

enum { GameOverTicks = 155 };

static bool held(int32_t scancode) { return scancode >= 1 && scancode <= 511 && a.keys[scancode]; }

// The arrow steers its own way unless it has been bound to one of the other two actions.
static bool steering(int32_t action, int32_t arrow) {
    const int32_t* b = a.settings.bindings;
    if (held(b[action])) return true;
    if (!held(arrow)) return false;
    return b[action] == arrow || (b[(action + 1) % 3] != arrow && b[(action + 2) % 3] != arrow);
}

uint64_t readControls() {
    // The pad used last steers and fires as the keys do, through the same word, so its games
    // replay like any other.
    uint32_t pad = padHeld();
    bool left = steering(0, SDL_SCANCODE_LEFT) || (pad & PadLeft);
    bool right = steering(1, SDL_SCANCODE_RIGHT) || (pad & PadRight);
    // A held key takes the ship back from the mouse until the mouse moves again.
    if (left || right) a.mouseSteering = false;
    bool mouse = a.settings.mouseControl && a.mouseSteering;
    bool fire;
    if (a.firePressed) {
        // A latched press fires even if the key was held last tick or is already up again.
        fire = true;
        a.game.fireHeld = false;
    } else {
        fire = held(a.settings.bindings[2]) || (a.settings.mouseControl && a.mouseDown) || (pad & PadFire);
    }
    a.firePressed = false;
    float x = static_cast<float>(a.mouseX);
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    uint64_t word = static_cast<uint64_t>(bits) << 32;
    if (left) word |= InputLeft;
    if (right) word |= InputRight;
    if (fire) word |= InputFire;
    if (mouse) word |= InputMouse;
    return word;
}

static void playSounds() {
    static const uint32_t effects[] = {SoundShot, SoundHit, SoundShipLost, SoundHyperspace, SoundExtraShip};
    // One lock for the music and every effect, so the callback never sees half a tick.
    SDL_LockAudioDevice(a.audioDevice);
    audioMusic(&a.audio, a.game.scene == ScenePlay);
    for (int32_t i = 0; i < 5; i++)
        if (a.game.sounds & effects[i]) audioEffect(&a.audio, i + 1);
    SDL_UnlockAudioDevice(a.audioDevice);
}

void tick() {
    step(&a.game, readControls());
    if (a.game.scene == SceneGameOver && a.game.timer >= GameOverTicks) completeRun();
    if (a.audioDevice && a.settings.soundEffects) playSounds();
    // Events of a silent tick are dropped, never played late.
    a.game.sounds = 0;
}
