// Building each wave's enemy formation.
#pragma once
#include <cstdint>

#include "game/game.h"

// One wave's row: its layout, the points per enemy and the sprite cycle the enemies animate through.
struct Pattern {
    int32_t layout;     // 0..8, how the enemies are placed and how they move
    int32_t points;     // points per enemy
    int32_t sprites[8]; // sprite ids of the animation cycle; entries past frames are 0
    int32_t frames;     // length of the cycle
};

enum { Waves = 14 };

extern const Pattern pattern[Waves];

// The row of a wave 1..14, or none for any other number.
const Pattern* wavePattern(int32_t wave);
// Fills the enemies of the current wave; draws from the game's random sequence and ends with one move.
void makeFormation(Game* game);
