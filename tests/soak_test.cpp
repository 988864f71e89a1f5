/*
 * Plays whole games with a seeded automatic player until enough ticks have passed, checking the
 * game record after every step. Each game's inputs are recorded and then replayed from the same
 * seed and wave, and the two records must match byte for byte. Totals over all games show at the
 * end that play really got somewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/scene.h"
#include "game/step.h"
#include "replay/autopilot.h"
#include "support/replay.h"

namespace {

// Sanitizer builds run the game many times slower; they get a shorter soak. The long form
// (tests/long.cmake) asks for more through MAGPIE_SOAK_TICKS.
#if defined(__SANITIZE_ADDRESS__)
const int64_t DefaultSoakTicks = 100000;
#else
// With at most 40000 ticks a game this takes at least 30 games, enough to use each of the 14
// starting waves twice.
const int64_t DefaultSoakTicks = 1200000;
#endif

// Text that is no number reads as 0; the soak then plays no game and fails on its closing counts.
int64_t soakTicks() {
    const char* asked = std::getenv("MAGPIE_SOAK_TICKS");
    return asked ? std::strtoll(asked, nullptr, 10) : DefaultSoakTicks;
}
const int32_t MaxGameTicks = 40000;

// The record's invariants; empty when they all hold.
std::string broken(const Game& g) {
    int lasers = 0;
    for (const Shot& s : g.shots) lasers += s.active;
    if (g.enemyCount < 0 || g.enemyCount > 50) return "enemy count " + std::to_string(g.enemyCount);
    if (lasers > 3) return std::to_string(lasers) + " laser shots";
    if (g.heat < 0 || g.heat > 40) return "heat " + std::to_string(g.heat);
    // Written as a negated range so that NaN, for which every comparison is false, is reported
    // too.
    if (!(g.shipX >= 8.0f && g.shipX <= 496.0f)) return "ship x " + std::to_string(g.shipX);
    if (g.score < 0 || g.score >= 10000000) return "score " + std::to_string(g.score);
    if (g.randomState == 0) return "random state 0";
    // The check also runs after the step that ends a game, so the game over scene has to pass.
    if (!sceneRow(g.scene)->inPlay && g.scene != SceneGameOver) return "scene " + std::to_string(g.scene);
    return "";
}

} // namespace

TEST(Soak, RandomPlayKeepsTheInvariantsAndReplaysExactly) {
    Player player;
    // Seeded once for the whole soak, not for each game: a game's seed depends on the draws made
    // in the games before it.
    player.rng.seed(20240611);
    const int64_t wanted = soakTicks();
    int64_t ticks = 0;
    int games = 0, wavesCleared = 0, shipsLost = 0, gamesOver = 0;
    std::vector<uint64_t> inputs;
    Game g, again;
    while (ticks < wanted) {
        uint32_t seed = player.rng();
        // Starting waves run 1 to 14 and begin again at game 14. As 14 is even, the careful player
        // gets the even waves.
        int32_t wave = 1 + games % 14;
        player.careful = games % 2 == 1;
        beginTestGame(&g, seed, wave);
        inputs.clear();
        while (g.scene != SceneGameOver && static_cast<int32_t>(inputs.size()) < MaxGameTicks) {
            uint64_t input = nextInput(&player, g);
            inputs.push_back(input);
            int32_t waveBefore = g.wave;
            step(&g, input);
            if (g.sounds & SoundShipLost) shipsLost++;
            if (g.wave != waveBefore) wavesCleared++;
            // Cleared by hand so that a lost ship is not counted again on a later tick.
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
        // Compares every byte, padding included, so both records must also agree in bytes that no
        // field owns.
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
