// The five sound effects and the play music.
#pragma once
#include "audio/synth.h"

// Starts sound effect 1..5. Call with the device lock held.
void audioEffect(Audio* audio, int32_t id);
// Keeps the music running during play and stops it elsewhere. Call with the device lock held.
void audioMusic(Audio* audio, bool playing);
