// What the state record keeps of the attract mode. Its functions are in frontend/attract.h.
#pragma once
#include <cstdint>

// The turns the idle title hands round: the title itself, the hall of fame, then a demo.
enum AttractTurn : int32_t {
    AttractTitle, // the title waits for input, or for its turn to end
    AttractHall,  // the hall of fame shows itself; any input gives the title back
    AttractDemo,  // a demo plays on the play screens, watched as a replay
};

enum { AttractDemoSteps = 45 * 60 }; // a demo ends after this many steps, however long its run

struct Attract {
    int32_t turn;     // AttractTurn
    int32_t ticks;    // ticks the hall's turn has lasted
    int32_t nextDemo; // which demo plays next: an AttractDemoKind, going round
};
