#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/step.h"
#include "support/replay.h"

namespace {

// Sanitizer builds run the game many times slower; they get a shorter soak. The long form
// (tests/long.cmake) asks for more through MAGPIE_SOAK_TICKS.
#if defined(__SANITIZE_ADDRESS__)
const int64_t DefaultSoakTicks = 100000;
#else
const int64_t DefaultSoakTicks = 1200000;
#endif

int64_t soakTicks() {
    const char* asked = std::getenv("MAGPIE_SOAK_TICKS");
    return asked ? std::strtoll(asked, nullptr, 10) : DefaultSoakTicks;
}
const int32_t MaxGameTicks = 40000;

// A restless player: a way of steering is kept for a while, fire is pressed and released at
// random, and the mouse sometimes aims at an enemy, sometimes wanders and sometimes sends any bit
// pattern at all as its x. Every other game is played by a careful player with short lapses into
// the restless one, so that waves are cleared too.
struct Player {
    std::mt19937 rng;
    int mode = 0;
    float mouseX = 256.0f;
    bool careful = false;
};

float aimAt(const Game& g, float fallback) {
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
uint64_t carefulInput(const Game& g) {
    for (const Shot& s : g.enemyShots) {
        if (s.active && s.y > 270.0f && std::fabs(s.x - g.shipX) < 16.0f) {
            float away = s.x > g.shipX ? g.shipX - 40.0f : g.shipX + 40.0f;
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
        bool lapse = p->rng() % 8 == 0;
        p->mode = p->careful && !lapse ? 7 : static_cast<int>(p->rng() % 7);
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

// The record's invariants; empty when they all hold.
std::string broken(const Game& g) {
    int lasers = 0;
    for (const Shot& s : g.shots) lasers += s.active;
    if (g.enemyCount < 0 || g.enemyCount > 50) return "enemy count " + std::to_string(g.enemyCount);
    if (lasers > 3) return std::to_string(lasers) + " laser shots";
    if (g.heat < 0 || g.heat > 40) return "heat " + std::to_string(g.heat);
    if (!(g.shipX >= 8.0f && g.shipX <= 496.0f)) return "ship x " + std::to_string(g.shipX);
    if (g.score < 0 || g.score >= 10000000) return "score " + std::to_string(g.score);
    if (g.randomState == 0) return "random state 0";
    if (!sceneRow(g.scene)->inPlay && g.scene != SceneGameOver) return "scene " + std::to_string(g.scene);
    return "";
}

} // namespace

TEST(Soak, RandomPlayKeepsTheInvariantsAndReplaysExactly) {
    Player player;
    player.rng.seed(20240611);
    const int64_t wanted = soakTicks();
    int64_t ticks = 0;
    int games = 0, wavesCleared = 0, shipsLost = 0, gamesOver = 0;
    std::vector<uint64_t> inputs;
    Game g, again;
    while (ticks < wanted) {
        uint32_t seed = player.rng();
        int32_t wave = 1 + games % 14;
        player.careful = games % 2 == 1;
        startGame(&g, seed, wave);
        inputs.clear();
        while (g.scene != SceneGameOver && static_cast<int32_t>(inputs.size()) < MaxGameTicks) {
            uint64_t input = nextInput(&player, g);
            inputs.push_back(input);
            int32_t waveBefore = g.wave;
            step(&g, input);
            if (g.sounds & SoundShipLost) shipsLost++;
            if (g.wave != waveBefore) wavesCleared++;
            g.sounds = 0;
            std::string fault = broken(g);
            if (!fault.empty()) {
                FAIL() << fault << " after tick " << inputs.size() << " of game " << games << " (seed "
                       << seed << ", wave " << wave << ")";
            }
        }
        gamesOver += g.scene == SceneGameOver;
        ticks += static_cast<int64_t>(inputs.size());
        replay(&again, seed, inputs, wave);
        ASSERT_EQ(std::memcmp(&g, &again, sizeof g), 0) << "game " << games << " (seed " << seed << ") replays differently";
        games++;
    }
    // The soak only means something if the games really were played through.
    EXPECT_GT(wavesCleared, 0);
    EXPECT_GT(shipsLost, 0);
    EXPECT_GT(gamesOver, 0);
    std::printf("%lld ticks in %d games: %d waves cleared, %d ships lost, %d games over\n",
                static_cast<long long>(ticks), games, wavesCleared, shipsLost, gamesOver);
}
