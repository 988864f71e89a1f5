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
