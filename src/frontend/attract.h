// The title's attract mode: after a while without input the title hands round its turns: the hall
// of fame, then a demo on the play screens, then the title again, each demo from further on.
#pragma once
#include <cstdint>

#include "replay/recording_types.h"

enum {
    AttractIdleTicks = 30 * 60,  // the title waits this long without input before the attract mode
    AttractTitleTicks = 12 * 60, // once it runs, the title's turn between a demo and the hall
    AttractHallTicks = 10 * 60,  // the hall of fame's turn
};

// The demos in the order they take their turns: from the first wave, the middle and the last ones.
enum AttractDemoKind : int32_t {
    AttractDemoEarly,
    AttractDemoMiddle,
    AttractDemoLate,
    AttractDemoKinds,
};

// Counts the idle title's ticks and the hall's turn, and hands the turn on when one runs out.
// Called for every tick that is not spent watching a run.
void attractTick();
// Any input: the idle count starts again and the attract mode ends. True when the input gave the
// title back from the hall's turn and is spent on that.
bool attractInput();
// The wave a demo of that kind starts at.
int32_t attractDemoWave(int32_t kind);
// Records the demo of that kind, the steady autopilot's practice run from its wave on a fixed seed:
// the same run every time.
void makeDemo(int32_t kind, Recording* into);
