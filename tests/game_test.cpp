#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"

TEST(Game, RandomBelowIsXorshift) {
    Game g = {};
    g.randomState = 1;
    EXPECT_EQ(randomBelow(&g, 121), 55u);
    EXPECT_EQ(g.randomState, 270369u);
}

TEST(Game, PlayingScenesAreFiveToNine) {
    const int notPlaying[] = {-1, -5, 0, 4, 10, 11, INT32_MIN};
    for (int value : notPlaying) EXPECT_FALSE(playing(value)) << value;
    for (int value = 5; value <= 9; value++) EXPECT_TRUE(playing(value)) << value;
}

TEST(Game, SceneAlwaysZeroesTheTimer) {
    Game g = {};
    g.scene = ScenePlay;
    g.timer = 40;
    scene(&g, ScenePlay);
    EXPECT_EQ(g.scene, ScenePlay);
    EXPECT_EQ(g.timer, 0);
}

TEST(Game, BeginStartsAFreshGame) {
    Game old = {};
    std::memset(&old, 0x5a, sizeof old);
    old.shots[3].active = 1;
    old.explosions[2].timer = 9;
    Game g = old;
    begin(&g, false, 0);
    EXPECT_EQ(g.scene, SceneHyperspace);
    EXPECT_EQ(g.sounds, static_cast<uint32_t>(SoundHyperspace));
    EXPECT_EQ(g.wave, 1);
    EXPECT_EQ(g.lives, 3);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.heat, 0);
    EXPECT_EQ(g.shipX, 256.0f);
    for (const Shot& s : g.shots) EXPECT_EQ(s.active, 0);
    for (const Explosion& e : g.explosions) EXPECT_EQ(e.timer, 0);

    Game seeded = {};
    begin(&seeded, true, 1);
    EXPECT_EQ(seeded.scene, SceneWaveIntro);
    EXPECT_EQ(seeded.sounds, 0u);
    g.scene = seeded.scene;
    g.sounds = 0;
    EXPECT_EQ(std::memcmp(&g, &seeded, sizeof g), 0) << "seed 0 must behave as seed 1";
}
