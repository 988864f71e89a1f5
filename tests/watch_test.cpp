// Watching a recorded run: the hall offers only what can be watched, and a watched run is held,
// never paused as a game, when the window loses its focus.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/layout.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/watch.h"
#include "replay/replay_store.h"
#include "replay/rules.h"
#include "shell/tick.h"
#include "support/input.h"

namespace {

using Watching = InputTest;

Recording run; // too large for the stack

// Plays a few seconds from the title and leaves, which keeps the run as the last run.
void playAndLeave() {
    changeScene(SceneTitle);
    a.menuCursor = TitleNewGame;
    tapKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    for (int32_t i = 0; i < 400; i++) tick();
    tapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(a.game.scene, SceneTitle);
}

std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const char* path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool lastRunOffered() {
    changeScene(SceneHall);
    return (a.replays.hallReplays & (1u << LastRunRow)) != 0;
}

} // namespace

TEST_F(Watching, TheHallOffersOnlyReplaysThisVersionCanPlay) {
    playAndLeave();
    char* path = replayPath(LastRunFile);
    std::string whole = readAll(path);
    char version[16], why[160];
    ASSERT_TRUE(loadReplay(path, &run, version, sizeof version, why, sizeof why)) << why;
    EXPECT_TRUE(lastRunOffered());

    writeAll(path, whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(lastRunOffered()) << "cut short";
    writeAll(path, "");
    EXPECT_FALSE(lastRunOffered()) << "empty";
    // Another release with the same rules plays it as it was played; other rules would not.
    ASSERT_TRUE(saveReplay(a.prefPath, LastRunFile, &run, "9.0.0"));
    EXPECT_TRUE(lastRunOffered()) << "another release, same rules";
    run.rules = ReplayRules + 1;
    ASSERT_TRUE(saveReplay(a.prefPath, LastRunFile, &run, "9.0.0"));
    EXPECT_FALSE(lastRunOffered()) << "other rules";

    // A replay that goes away while the hall shows it: choosing it leaves the hall where it was.
    writeAll(path, whole);
    ASSERT_TRUE(lastRunOffered());
    a.replays.hallPick = LastRunRow;
    std::remove(path);
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(a.game.scene, SceneHall);
    EXPECT_FALSE(a.replays.watch.on);
    EXPECT_EQ(a.replays.hallReplays & (1u << LastRunRow), 0u);
    std::free(path);
}

// A hall row whose replay cannot be watched, chosen by a click (a tap takes the same way) or by
// Return on a row that went bad since the hall was shown, keeps the hall and opens a box that says
// why; the next press or click only closes it. A good replay is watched.
TEST_F(Watching, TheHallSaysWhyAReplayCannotBeWatched) {
    playAndLeave();
    char* path = replayPath(LastRunFile);
    std::string whole = readAll(path);
    char version[16], why[160];
    ASSERT_TRUE(loadReplay(path, &run, version, sizeof version, why, sizeof why)) << why;
    std::string flipped = whole;
    flipped[flipped.size() / 2] ^= 0x20;
    Recording otherRules = run;
    otherRules.rules = ReplayRules + 1;
    a.settings.hallOfFame[0] = {1200, 3, "KEPT_NONE"}; // an entry whose replay was never kept
    const int32_t lastRunY = HallRowTop + HallRowStep * LastRunRow + 4;

    const struct {
        const char* what;
        std::string bytes; // the last run's file; empty with other set
        const Recording* other;
        int32_t y;
        ReplayFault shown;
    } cases[] = {
        {"an entry without a replay", whole, nullptr, HallRowTop + 4, ReplayMissing},
        {"a flipped byte", flipped, nullptr, lastRunY, ReplayDamaged},
        {"cut short", whole.substr(0, whole.size() / 2), nullptr, lastRunY, ReplayDamaged},
        {"empty", "", nullptr, lastRunY, ReplayEmpty},
        {"other rules", "", &otherRules, lastRunY, ReplayOtherRules},
        {"whole", whole, nullptr, lastRunY, ReplayOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.other) ASSERT_TRUE(saveReplay(a.prefPath, LastRunFile, c.other, "9.0.0"));
        else writeAll(path, c.bytes);
        changeScene(SceneHall);
        clickAt(HallRowLeft + 20, c.y);
        EXPECT_EQ(a.replays.watch.on, c.shown == ReplayOk);
        EXPECT_EQ(a.replays.hallRefusal, c.shown);
        if (c.shown == ReplayOk) {
            tapKey(SDL_SCANCODE_ESCAPE);
            EXPECT_EQ(a.game.scene, SceneHall);
            continue;
        }
        EXPECT_EQ(a.game.scene, SceneHall);
        clickAt(5, 5);
        EXPECT_EQ(a.replays.hallRefusal, ReplayOk) << "a click closes the box";
        EXPECT_EQ(a.game.scene, SceneHall) << "and does nothing else";
    }
    ASSERT_FALSE(a.replays.watch.on);

    // Picked while it could be watched, gone when chosen: Return says so, and Escape only closes the box.
    changeScene(SceneHall);
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(a.replays.hallPick, LastRunRow);
    std::remove(path);
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(a.replays.hallRefusal, ReplayMissing);
    EXPECT_EQ(a.replays.hallPick, -1);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(a.replays.hallRefusal, ReplayOk);
    EXPECT_EQ(a.game.scene, SceneHall);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(a.game.scene, SceneTitle);
    std::free(path);
}

// Losing the focus holds the watched run: fire or P goes on with it, and the run's own scenes
// are never turned into a paused game.
TEST_F(Watching, LosingTheFocusHoldsTheRunUntilFireOrP) {
    playAndLeave();
    changeScene(SceneHall);
    ASSERT_TRUE(watchHallRow(LastRunRow));
    for (int32_t i = 0; i < 200; i++) tick();
    int32_t next = a.replays.watch.next;
    const int32_t resumers[] = {a.settings.bindings[BindFire], SDL_SCANCODE_P};
    for (int32_t key : resumers) {
        loseFocus();
        EXPECT_TRUE(a.replays.watch.paused);
        EXPECT_NE(a.game.scene, ScenePause);
        for (int32_t i = 0; i < 10; i++) tick();
        EXPECT_EQ(a.replays.watch.next, next) << "a held run went on";
        tapKey(key);
        EXPECT_FALSE(a.replays.watch.paused) << key;
        tick();
        EXPECT_GT(a.replays.watch.next, next) << key;
        next = a.replays.watch.next;
    }
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(a.replays.watch.on);
    EXPECT_EQ(a.game.scene, SceneHall);
}
