// Practice from the title: a wave reached before is chosen with Left and Right on NEW GAME, the run
// starts there as a new game would, enters no hall, and its replay starts there too.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/event.h"
#include "frontend/play_screen.h"
#include "frontend/layout.h"
#include "frontend/scene_change.h"
#include "frontend/runs.h"
#include "replay/replay_store.h"
#include "replay/verify.h"
#include "shell/tick.h"
#include "support/input.h"

namespace {

using Practice = InputTest;

Recording kept; // too large for the stack
Game proof;

} // namespace

TEST_F(Practice, TheTitlePicksOnlyWavesReachedBefore) {
    struct Case {
        int32_t reached;
        int32_t keys[4]; // Left (-1) and Right (1) presses; 0 ends
        int32_t wave;    // where NEW GAME then starts
    } cases[] = {
        {1, {1, 1, 0}, 1}, {6, {1, 1, 1, 0}, 4}, {6, {1, 1, 1, 1}, 5}, {3, {1, 1, 1, 1}, 3},
        {9, {1, 1, -1, 0}, 2}, {9, {-1, -1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reached " << c.reached << " wave " << c.wave);
        changeScene(SceneTitle);
        a.practiceWave = 0;
        a.options.reachedWave = c.reached;
        for (int32_t step : c.keys)
            if (step) tapKey(step < 0 ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT);
        tapKey(SDL_SCANCODE_RETURN);
        EXPECT_EQ(a.game.scene, SceneHyperspace);
        EXPECT_EQ(a.game.wave, c.wave);
        EXPECT_EQ(a.game.lives, 3);
        EXPECT_EQ(a.game.score, 0);
        EXPECT_EQ(practiceRun(), c.wave > 1);
        // The very game a new game at that wave is, formation and all.
        beginAt(&proof, false, a.replays.recording.seed, c.wave);
        EXPECT_EQ(std::memcmp(&proof, &a.game, sizeof proof), 0);
        leaveGame();
    }
}

// Played to its end, a practice run from wave 4 scores, enters no hall, and
// is kept as the last run: a replay that starts at wave 4, proves its score and can be watched.
TEST_F(Practice, ARunEntersNoHallAndItsReplayStartsAtItsWave) {
    a.options.reachedWave = 4;
    a.practiceWave = 4;
    a.menuCursor = TitleNewGame;
    tapKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    ASSERT_EQ(a.game.wave, 4);
    // Firing all along, the player scores before the ship is lost three times.
    for (int32_t i = 0; i < 60 * 60 * 30 && a.game.scene != SceneHall; i++) {
        if (i % 12 == 0 && a.game.scene == ScenePlay) tapKey(a.settings.bindings[BindFire]);
        tick();
    }
    ASSERT_EQ(a.game.scene, SceneHall) << "the practice run did not end";
    EXPECT_GT(a.replays.recording.score, 0);
    EXPECT_EQ(a.settings.hallOfFame[0].score, 0);
    EXPECT_EQ(savedFile(), "");

    char* path = replayPath(LastRunFile);
    char version[16], why[160];
    ASSERT_TRUE(loadReplay(path, &kept, version, sizeof version, why, sizeof why)) << why;
    std::free(path);
    EXPECT_TRUE(kept.flags & ReplayPractice);
    EXPECT_EQ(kept.startWave, 4);
    Verdict verdict = verifyRun(&kept, &proof);
    EXPECT_TRUE(verdict.proven);
    EXPECT_EQ(verdict.score, a.replays.recording.score);

    findHallReplays();
    ASSERT_TRUE(watchHallRow(LastRunRow));
    EXPECT_EQ(a.game.wave, 4);
    EXPECT_TRUE(practiceRun());
}
