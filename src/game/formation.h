// Building each wave's enemy formation.
#pragma once
#include <cstdint>

#include "game/game.h"

// How a wave's enemies are placed and how they move.
enum Layout : int32_t {
    LayoutStaircase, // a staircase folding back at the right edge; each enemy runs sideways
    LayoutPairs,     // pairs orbiting while they drift apart and together
    LayoutRectangle, // a block running round a rectangle, faster as it loses enemies
    LayoutRing,      // one wide ring turning backward
    LayoutSweep,     // a block sweeping right and left, a step lower at each turn
    LayoutTallEight, // a figure eight of tall loops
    LayoutPicture,   // a picture that breaks up into free flight
    LayoutVee,       // two arms opening downward, each enemy running sideways
    LayoutFlatEight, // a figure eight of flat loops
};

// One wave's row: its layout, the points per enemy, the sprite cycle the enemies animate through,
// and the details in which waves of the same layout differ.
struct Pattern {
    Layout layout;      // how the enemies are placed and how they move
    int32_t points;     // points per enemy
    int32_t sprites[8]; // sprite ids of the animation cycle; entries past frames are 0
    int32_t frames;     // length of the cycle
    int32_t shotLimit;  // enemy shots the wave may have in flight at once
    int32_t swayX[2];   // bounds the formation's x offset bounces between; equal bounds: it stands
    int32_t swayY[2];   // the same for the y offset
    int32_t pace;       // rectangle: its speed before any enemy is lost
    bool smallOrbits;   // pairs: fewer, smaller and faster orbits
    bool sparse;        // figure eights: enemies twice as far apart along a longer trail
    int32_t picture;    // picture: which picture the enemies draw
};

enum { Waves = 14 };

extern const Pattern pattern[Waves];

// The row of a wave 1..14, or none for any other number.
const Pattern* wavePattern(int32_t wave);
// Fills the enemies of the current wave; draws from the game's random sequence and ends with one move.
void makeFormation(Game* game);
