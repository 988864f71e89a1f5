// The game record and its elements: the types, for the state record. Their functions are in game/game.h.
#pragma once
#include <cstdint>

#include "game/scene_types.h"

// Sound events raised during one tick; the frame driver hands them on.
enum : uint32_t {
    SoundShot = 0x02,
    SoundHit = 0x04,
    SoundShipLost = 0x08,
    SoundHyperspace = 0x10,
    SoundExtraShip = 0x20,
};

// Bits of the input word given to step; the mouse x float sits in bits 32..63.
enum : uint64_t {
    InputLeft = 0x1,
    InputRight = 0x100,
    InputFire = 0x10000,
    InputPress = 0x20000, // a fire press arrived since the last tick: it fires even if fire was held
    InputMouse = 0x1000000,
};

enum {
    HeatLimit = 40, // laser heat at which it locks
    MaxEnemies = 50,
    MaxShots = 64,
    MaxExplosions = 24,
};

struct Enemy {
    float x, y;           // centre on screen
    int32_t baseX, baseY; // anchor: absolute position, formation slot or orbit centre
    int32_t angle;        // position on an orbit or loop, degrees 0..359
    int32_t dx;           // horizontal step per tick
    int32_t dy;           // vertical step per tick, or the orbit's angle step
    int32_t secondLoop;   // on the second loop of a figure eight (0 or 1)
    int32_t breakTimer;   // ticks left in formation before flying free
    int32_t frame;        // index into the wave's sprite cycle
    int32_t frameDelay;   // ticks until the next animation frame
    int32_t sprite;       // sprite id of the current frame
    int32_t points;       // points for destroying it
    int32_t fireTimer;    // ticks until it may fire
    bool alive;           // not yet destroyed
    uint8_t unused[3];    // always 0: the record's bytes are hashed, so no padding is left to the compiler
};

struct Shot {
    float x, y;    // centre
    float vx, vy;  // velocity per tick
    int32_t active; // 1 while the slot holds a shot in flight
};

struct Explosion {
    float x, y;    // centre
    int32_t timer; // ticks left, 24 at the start; 0 marks a free slot
    bool big;      // the ship's explosion
    uint8_t unused[3]; // always 0, as in Enemy
};

struct Game {
    // Header block, cleared with the enemies when a game begins.
    int32_t scene;          // current Scene
    int32_t timer;          // ticks since the scene began
    int32_t playClock;      // steps made in play and ship-lost; drives the play starfield
    int32_t wave;           // 1..14
    int32_t lives;          // ships left, counting the one in play
    int32_t score;          // always below 10,000,000
    int32_t heat;           // laser heat 0..HeatLimit
    int32_t heatTimer;      // ticks to the next cooling step or to the end of an overheat
    int32_t speed;          // keyboard steering speed 0..5
    uint32_t sounds;        // Sound* bits raised this tick
    bool overheated;        // laser locked after overheating
    bool fireHeld;          // fire bit of the previous tick's input
    bool extraShip;         // an extra ship was granted for the wave just completed
    uint8_t unused;         // always 0, as in Enemy
    float shipX;            // ship centre x, 8..496 (centre y is always 352)
    int32_t formationX;     // formation offset x
    int32_t formationY;     // formation offset y
    int32_t formationPhase; // leg of the formation's own path
    int32_t formationStepX; // signed step of formationX per tick
    int32_t formationStepY; // signed step of formationY per tick
    int32_t enemyCount;     // entries of enemies built for this wave, 0..50
    uint32_t randomState;   // xorshift state, never 0
    Enemy enemies[MaxEnemies];
    // Second block: the shot arrays and the explosions, contiguous in this order.
    Shot shots[MaxShots];           // the player's laser shots
    Shot enemyShots[MaxShots];      // the enemies' shots
    Explosion explosions[MaxExplosions];
};
