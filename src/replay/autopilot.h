// A player without a person: it keeps a way of steering for a while, fires at random and, when
// careful, dodges and aims well enough to clear waves. The soak tests play with it, and the build
// records the attract mode's demo run with it; the same seed always plays the same game.
#pragma once
#include <cstdint>
#include <random>

#include "game/game.h"
#include "replay/recording.h"

// A restless player: a way of steering is kept for a while, fire is pressed and released at
// random, and the mouse sometimes aims at an enemy, sometimes wanders and sometimes sends any bit
// pattern at all as its x. Every other game is played by a careful player with short lapses into
// the restless one, so that waves are cleared too.
struct Player {
    std::mt19937 rng;
    int mode = 0;
    float mouseX = 256.0f;
    bool careful = false;
    bool steady = false; // careful without the lapses: the attract mode's demos, which never overheat
};

// The input word of the next step for the game as it stands.
uint64_t nextInput(Player* p, const Game& g);
// Plays a game begun with hyperspace skipped from seed, recording it with the given ship, until it
// ends or has made mostSteps steps; a game still running then is left, marked as played with the
// assists (Assist* bits; its input is the autopilot's whatever they are). The records are the caller's.
void recordAutopilotGame(Player* p, Game* game, Recording* recording, uint32_t seed, int32_t shipModel,
                         int32_t mostSteps, uint8_t assists = 0);
// The same begun at wave 1..14; past the first it is recorded as a practice run from there.
void recordAutopilotRun(Player* p, Game* game, Recording* recording, uint32_t seed, int32_t shipModel, int32_t wave,
                        int32_t mostSteps, uint8_t assists = 0);
