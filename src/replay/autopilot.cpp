/*
 * Plays the game without a person and records what it plays. recordAutopilotRun begins the game
 * and the recording from the same seed, then loops: nextInput chooses a word from the game as it
 * stands, step applies it, and recordStep stores it with the state it led to. The random choices
 * come from the player's own rng, so the number and order of draws decide the run, and one draw
 * more or less changes the inputs after it.
 */
#include "replay/autopilot.h"

#include <cmath>

#include "game/step.h"

// Nearest is by x alone, among living enemies inside the bounds tested; with none, fallback is
// returned.
static float aimAt(const Game& g, float fallback) {
    float best = fallback, distance = 1e9f;
    for (int i = 0; i < g.enemyCount; i++) {
        const Enemy& e = g.enemies[i];
        float d = std::fabs(e.x - g.shipX);
        if (e.alive && e.x >= 8.0f && e.x <= 496.0f && e.y < 330.0f && d < distance) {
            best = e.x;
            distance = d;
        }
    }
    return best;
}

// Steps aside from enemy shots about to land, else lines up with the nearest enemy and fires
// while the laser is cool.
static uint64_t carefulInput(const Game& g) {
    for (const Shot& s : g.enemyShots) {
        if (s.active && s.y > 270.0f && std::fabs(s.x - g.shipX) < 16.0f) {
            float away = s.x > g.shipX ? g.shipX - 40.0f : g.shipX + 40.0f;
            // A sidestep that would leave 8..496 goes to the shot's other side: ship at 30 and
            // shot at 35 give -10, so the target becomes 75.
            if (away < 8.0f || away > 496.0f) away = s.x > 256.0f ? s.x - 40.0f : s.x + 40.0f;
            return inputWord(InputMouse, away);
        }
    }
    float target = aimAt(g, 256.0f);
    bool fire = !g.fireHeld && std::fabs(target - g.shipX) < 6.0f && g.heat <= 30;
    return inputWord(InputMouse | (fire ? uint64_t{InputFire} : 0), target);
}

uint64_t nextInput(Player* p, const Game& g) {
    if (p->rng() % 24 == 0) {
        // The draw is made even when steady, so every other player keeps its sequence.
        bool lapse = p->rng() % 8 == 0 && !p->steady;
        // Mode 7 reaches carefulInput through the default case. A careful player lapses into modes
        // 0..6 on about one change in eight.
        p->mode = p->careful && !lapse ? 7 : static_cast<int>(p->rng() % 7);
        // Gives -100..599, so the wandering mouse also goes past the edges.
        p->mouseX = static_cast<float>(static_cast<int>(p->rng() % 700) - 100);
    }
    uint64_t bits = p->rng() % 2 ? uint64_t{InputFire} : 0;
    switch (p->mode) {
    case 0: return bits;
    case 1: return bits | InputLeft;
    case 2: return bits | InputRight;
    case 3: return bits | InputLeft | InputRight;
    case 4: return inputWord(bits | InputMouse, p->mouseX);
    case 5: return inputWord(bits | InputMouse, aimAt(g, p->mouseX));
    case 6: return bits | InputMouse | static_cast<uint64_t>(p->rng()) << 32;
    default: return carefulInput(g);
    }
}

void recordAutopilotGame(Player* p, Game* game, Recording* recording, uint32_t seed, int32_t shipModel,
                         int32_t mostSteps, uint8_t assists) {
    recordAutopilotRun(p, game, recording, seed, shipModel, 1, mostSteps, assists);
}

void recordAutopilotRun(Player* p, Game* game, Recording* recording, uint32_t seed, int32_t shipModel, int32_t wave,
                        int32_t mostSteps, uint8_t assists) {
    beginAt(game, true, seed, wave);
    // startRecording resets the assists, flags and start wave, so the marks below must come after
    // it.
    startRecording(recording, seed, true, shipModel);
    recordAssists(recording, assists);
    if (wave > 1) recordPractice(recording, wave);
    while (recording->active && recording->steps < mostSteps) {
        uint64_t word = nextInput(p, *game);
        step(game, word);
        recordStep(recording, word, false, game);
        game->sounds = 0;
    }
    // Does nothing after a game over, which has already closed the recording; a run stopped by
    // mostSteps is closed here as left.
    recordLeaving(recording, game);
}
