// What the state record keeps of watching a recorded run. Its functions are in frontend/watch.h.
#pragma once
#include <cstdint>

#include "game/game_types.h"

struct Watch {
    bool on;              // a run is being watched; the frame driver plays it instead of the controls
    bool attract;         // started by the idle title: any input ends it
    bool paused;          // held by the watcher
    int32_t speed;        // steps a tick: 1, 2 or 4
    int32_t next;         // the next recorded word to play
    int32_t linger;       // ticks the last frame stays after the run has ended
    int32_t backCursor;   // the menu cursor of the screen watching started from
    char name[65];        // the hall entry's name, or empty
    Game saved;           // the game record as it was before watching, given back afterwards
};
