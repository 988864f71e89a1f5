// The attract mode: the idle title hands its turns round (hall, demo, title) with demos from
// further on each time, any input gives the title back, and the demos are the same every time.
#include <gtest/gtest.h>

#include <vector>

#include "assets/burst_art.h"
#include "core/state.h"
#include "frontend/attract.h"
#include "frontend/scene_change.h"
#include "frontend/watch.h"
#include "game/step.h"
#include "replay/recording.h"
#include "shell/tick.h"
#include "support/input.h"

namespace {

using AttractMode = InputTest;

Recording demo, again; // too large for the stack

void ticks(int32_t n) {
    for (int32_t i = 0; i < n; i++) tick();
}

// From the idle title: the hall's turn, then a demo from the first wave, the title's shorter turn,
// the hall, a demo from the middle, and so on to the last wave's, then round again.
TEST_F(AttractMode, TurnsGoRoundWithDemosFromFurtherOn) {
    changeScene(SceneTitle);
    ticks(AttractIdleTicks);
    const int32_t waves[] = {1, 7, 13, 1};
    for (int32_t wave : waves) {
        SCOPED_TRACE(wave);
        ASSERT_EQ(a.game.scene, SceneHall);
        ASSERT_EQ(a.attract.turn, AttractHall);
        ticks(AttractHallTicks);
        ASSERT_TRUE(a.replays.watch.on);
        EXPECT_TRUE(a.replays.watch.attract);
        EXPECT_EQ(a.game.wave, wave);
        while (a.replays.watch.on) tick();
        ASSERT_EQ(a.game.scene, SceneTitle);
        ticks(AttractTitleTicks);
    }
}

// A key in the hall's turn gives the title back and is spent on that: it moves no cursor.
TEST_F(AttractMode, InputInTheHallGivesTheTitleBack) {
    changeScene(SceneTitle);
    ticks(AttractIdleTicks);
    ASSERT_EQ(a.game.scene, SceneHall);
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(a.game.scene, SceneTitle);
    EXPECT_EQ(a.menuCursor, 0);
    EXPECT_EQ(a.attract.turn, AttractTitle);
    // And the title waits its whole time again.
    ticks(AttractIdleTicks - 1);
    EXPECT_EQ(a.game.scene, SceneTitle);
}

// Each demo is the same run every time, starts at its wave, keeps playing through its time and
// never leaves the laser overheated.
TEST(AttractDemos, SameEveryTimeAndWorthWatching) {
    for (int32_t kind = 0; kind < AttractDemoKinds; kind++) {
        SCOPED_TRACE(kind);
        makeDemo(kind, &demo);
        makeDemo(kind, &again);
        ASSERT_EQ(demo.steps, again.steps);
        ASSERT_GT(demo.checkpoints, 0);
        EXPECT_EQ(demo.hashes[demo.checkpoints - 1], again.hashes[again.checkpoints - 1]);
        EXPECT_EQ(demo.steps, AttractDemoSteps);
        Game game;
        beginRecorded(&game, &demo);
        EXPECT_EQ(game.wave, attractDemoWave(kind));
        for (int32_t i = 0; i < demo.steps; i++) {
            replayStep(&game, demo.words[i]);
            ASSERT_FALSE(game.overheated) << "step " << i;
        }
    }
}

// A classic burst enlarged to its drawn size never shows its square: even a frame opaque to its
// edges has a ragged outline, and inside the colours are the frame's own.
TEST(BurstArt, OutlineIsRaggedAndColoursAreTheFrames) {
    const int32_t size = 16;
    uint32_t frame[size * size];
    for (int32_t i = 0; i < size * size; i++) frame[i] = (i % size < size / 2) ? 0xff0000ffu : 0xff00ff00u;
    for (int32_t id : {4000, 4004}) {
        int32_t factor = burstFactor(id), edge = size * factor;
        std::vector<uint32_t> big(static_cast<size_t>(edge) * edge);
        roughenBurst(frame, size, factor, big.data());
        int32_t clearOnEdges = 0;
        for (int32_t i = 0; i < edge; i++)
            for (uint32_t texel : {big[i], big[(edge - 1) * edge + i], big[i * edge], big[i * edge + edge - 1]})
                clearOnEdges += texel == 0;
        EXPECT_GT(clearOnEdges, edge) << id;
        for (uint32_t texel : big) EXPECT_TRUE(texel == 0 || texel == 0xff0000ffu || texel == 0xff00ff00u);
        EXPECT_EQ(big[(edge / 2) * edge + edge / 4], 0xff0000ffu);
    }
}

} // namespace
