// The assists a run was played with, as the replay's assists byte (replay/replay_format.h) holds them.
#pragma once
#include <cstddef>
#include <cstdint>

// The byte for these assists; slowSteps is the tenths taken off the game speed, 0..5. 0 for none.
uint8_t assistBits(bool autoFire, bool fewerFlashes, int32_t slowSteps);
// The game speed the assists played at, in per cent of 60 steps a second: 100, 90, ... 50.
int32_t assistSpeedPercent(uint8_t assists);
// The assists in words for the verifier's line and the score server's page, e.g.
// "speed 50 %, auto fire"; "" for none.
void describeAssists(uint8_t assists, char* out, size_t room);
