// Building each wave's enemy formation.
#pragma once
#include <cstdint>

#include "game/game.h"

// One wave's row: its layout, the points per enemy, the sprite cycle the enemies animate through,
// and the details in which waves of the same layout differ.
struct Pattern {
    int32_t layout;     // 0..8, how the enemies are placed and how they move
    int32_t points;     // points per enemy
    int32_t sprites[8]; // sprite ids of the animation cycle; entries past frames are 0
    int32_t frames;     // length of the cycle
    int32_t shotLimit;  // enemy shots the wave may have in flight at once
    int32_t swayX[2];   // bounds the formation's x offset bounces between; equal bounds: it stands
    int32_t swayY[2];   // the same for the y offset
    int32_t pace;       // rectangle (layout 2): its speed before any enemy is lost
    bool smallOrbits;   // pairs (layout 1): fewer, smaller and faster orbits
    bool sparse;        // figure eight (layouts 5, 8): enemies twice as far apart along a longer trail
    int32_t picture;    // picture (layout 6): which picture the enemies draw
};

enum { Waves = 14 };

extern const Pattern pattern[Waves];

// The row of a wave 1..14, or none for any other number.
const Pattern* wavePattern(int32_t wave);
// Fills the enemies of the current wave; draws from the game's random sequence and ends with one move.
void makeFormation(Game* game);
