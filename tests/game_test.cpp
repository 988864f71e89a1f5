#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "frontend/screen_table.h"
#include "game/scene.h"

TEST(Game, RandomBelowIsXorshift) {
    Game g = {};
    g.randomState = 1;
    EXPECT_EQ(randomBelow(&g, 121), 55u);
    EXPECT_EQ(g.randomState, 270369u);
}

TEST(Scene, InPlayFromHyperspaceToShipLost) {
    const int32_t notInPlay[] = {-1, -5, SceneTitle, SceneAbout, SceneGameOver, SceneNameEntry, Scenes, INT32_MIN};
    for (int32_t value : notInPlay) EXPECT_FALSE(sceneRow(value)->inPlay) << value;
    for (int32_t value = SceneHyperspace; value <= SceneShipLost; value++) EXPECT_TRUE(sceneRow(value)->inPlay) << value;
}

// A pause outside a game could not be resumed by the game's keys, a message box is drawn only
// by the play screen, and the play clock stands outside a game.
TEST(Scene, RowsAgreeWithEachOther) {
    for (int32_t value = 0; value < Scenes; value++) {
        const SceneRow* row = sceneRow(value);
        const ScreenRow* shown = screenRow(value);
        EXPECT_TRUE(!row->pausable || row->inPlay) << value;
        EXPECT_TRUE(shown->box == BoxNone || shown->screen == ScreenPlay) << value;
        EXPECT_TRUE(shown->stars != StarsByPlayClock || row->inPlay) << value;
    }
}

// A number outside the scenes shows the cursor and pauses nothing; one past the last still
// draws the play field with its ship and no box, one below the first draws nothing.
TEST(Scene, NumbersOutsideTheScenes) {
    const struct {
        int32_t value;
        SceneScreen screen;
    } cases[] = {{-1, ScreenNone}, {INT32_MIN, ScreenNone}, {Scenes, ScreenPlay}, {INT32_MAX, ScreenPlay}};
    for (const auto& c : cases) {
        const SceneRow* scene = sceneRow(c.value);
        const ScreenRow* row = screenRow(c.value);
        EXPECT_EQ(row->screen, c.screen) << c.value;
        EXPECT_FALSE(scene->inPlay || scene->pausable) << c.value;
        EXPECT_TRUE(row->cursorShown && row->shipDrawn) << c.value;
        EXPECT_EQ(row->box, BoxNone) << c.value;
        EXPECT_EQ(row->stars, StarsByTimer) << c.value;
        EXPECT_STREQ(row->captureName, "game") << c.value;
    }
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
