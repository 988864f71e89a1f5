// The options kept in options.txt: the types, for the state record. Their functions are in persist/options.h.
#pragma once
#include <cstdint>

enum { VolumeSteps = 10 }; // a volume runs from 0, silent, to VolumeSteps, full
enum { MostSlowSteps = 5 }; // the slowest game speed takes this many tenths off: 50 %

// How full screen fits the 4:3 picture to the screen.
enum Scaling : int32_t {
    ScalingSharp, // whole steps only, so every art pixel stays the same size
    ScalingFill,  // the largest 4:3 picture the screen holds
};

// What a finger does in play.
enum TouchControl : int32_t {
    TouchFollow,  // the ship follows the finger's x and fires while it is down
    TouchButtons, // the ship follows the finger without firing; a drawn FIRE area fires
};

struct PlayOptions {
    int32_t musicVolume;   // 0..VolumeSteps
    int32_t effectsVolume; // 0..VolumeSteps
    bool fullscreen;       // start in full screen
    int32_t scaling;       // Scaling
    bool rumble;           // a pad that can rumble does on the ship's loss and on an extra ship
    int32_t reachedWave;   // the furthest wave a game has reached, where practice may start: 1..14
    int32_t touch;         // TouchControl
    int32_t slowSteps;     // GAME SPEED: tenths taken off the 60 steps a second, 0 (100 %) .. MostSlowSteps (50 %)
    bool autoFire;         // AUTO FIRE: held fire fires again as soon as the laser allows
    bool fewerFlashes;     // FEWER FLASHES: no flash of the whole screen, no white peak in explosions
};
