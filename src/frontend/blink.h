// The blinking lines of the attract mode and the hall's turn in it: PRESS ANY KEY, DEMO.
#pragma once
#include <cstdint>

// Whether a blinking line shows at that tick: on two thirds of each second.
inline bool blinkOn(int32_t ticks) { return ticks % 60 < 40; }
