// The synthesiser's two waveforms, made from the sound recipe.
#pragma once
#include <cstdint>

#include "source.h"

// Fills samples 0..511 with a fading noise burst and 512..767 with one period of the bass tone;
// unsigned samples around 128.
void makeWaves(const SoundRecipe& recipe, uint8_t waves[WaveBytes]);
