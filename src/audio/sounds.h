// The sound effects and the play music.
#pragma once
#include "audio/synth.h"

// The sound effects by number; each has one note list.
enum Effect : int32_t {
    EffectLaser = 1,
    EffectHit,
    EffectShipLost,
    EffectHyperspace,
    EffectExtraShip,
    EffectEnd, // one past the last
};

// Starts a sound effect; any number outside the list does nothing. Call with the device lock held.
void audioEffect(Audio* audio, int32_t id);
// Keeps the music running during play and stops it elsewhere. Call with the device lock held.
void audioMusic(Audio* audio, bool playing);
// Plays the tune's first bars once, so a new music volume is heard in the menus. Call with the device
// lock held.
void audioMusicSample(Audio* audio);
