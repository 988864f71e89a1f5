// The assists: each changes what it should and nothing else, and a run played with any of them is
// marked in the hall, proven as it was played and watched with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/version.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/watch.h"
#include "persist/options.h"
#include "replay/recording.h"
#include "replay/replay_store.h"
#include "replay/verify.h"
#include "shell/pacing.h"
#include "shell/tick.h"
#include "support/input.h"

namespace {

using Assists = InputTest;

Recording kept; // too large for the stack
Game played;

// The last run as kept beside arcade.txt, and its first bytes.
std::string lastRunBytes(Recording* into) {
    char* path = replayPath(LastRunFile);
    char version[16], why[160];
    EXPECT_TRUE(loadReplay(path, into, version, sizeof version, why, sizeof why)) << why;
    std::string bytes = readBytes(path);
    std::free(path);
    return bytes;
}

// The format field of a replay file's bytes.
int format(const std::string& bytes) {
    return bytes.size() < 6 ? -1 : static_cast<uint8_t>(bytes[4]) | static_cast<uint8_t>(bytes[5]) << 8;
}

// Plays to the first tick of play from a fixed seed, with the options as they are.
void startPlaying(uint32_t seed) {
    startRun(true, seed, 1);
    while (a.game.scene != ScenePlay) tick();
}

} // namespace

// A second of frames at each game speed makes that share of 60 steps, and the steps are the same
// steps: the same keys make the same game record and the same recorded words at 50 % as at 100 %.
TEST_F(Assists, GameSpeedMakesFewerStepsASecondOfTheSameGame) {
    for (int32_t percent = 100; percent >= 50; percent -= 10) {
        double accumulated = 0;
        int ticks = 0;
        for (int frame = 0; frame < 600; frame++) ticks += takeTicks(&accumulated, 1.0 / 60, percent);
        EXPECT_NEAR(ticks, 6 * percent, 1) << percent << " %";
    }
    openTestAudio();
    std::vector<uint64_t> words[2];
    uint64_t hashes[2];
    for (int32_t slow : {0, int32_t{MostSlowSteps}}) {
        a.options.slowSteps = slow;
        startPlaying(5);
        EXPECT_EQ(runSpeedPercent(), 100 - 10 * slow);
        for (int32_t i = 0; i < 600; i++) {
            if (i % 90 == 0) pressKey(i % 180 ? SDL_SCANCODE_X : SDL_SCANCODE_Z);
            if (i % 90 == 45) releaseKey(i % 180 == 45 ? SDL_SCANCODE_Z : SDL_SCANCODE_X);
            if (i % 40 == 0) tapKey(SDL_SCANCODE_SPACE);
            tick();
        }
        EXPECT_EQ(a.audio.slowSteps, slow) << "the notes keep the game's pace";
        hashes[slow != 0] = gameHash(&a.game);
        words[slow != 0].assign(a.replays.recording.words, a.replays.recording.words + a.replays.recording.steps);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(words[0], words[1]);
}

// Held fire fires once without auto fire; with it, on every tick the laser allows (fewer than three
// shots in flight and not locked by heat) and on no other, and the run proves as played.
TEST_F(Assists, AutoFireFiresWheneverTheLaserAllows) {
    for (bool autoFire : {false, true}) {
        SCOPED_TRACE(autoFire ? "auto fire" : "without");
        a.options.autoFire = autoFire;
        startPlaying(11);
        pressKey(SDL_SCANCODE_SPACE);
        int32_t fired = 0, allowedTicks = 0;
        for (int32_t i = 0; i < 500 && a.game.scene == ScenePlay; i++) {
            int32_t inFlight = 0;
            for (const Shot& shot : a.game.shots) inFlight += shot.active;
            bool allowed = inFlight < 3 && !(a.game.overheated && a.game.heatTimer > 1);
            int32_t heat = a.game.heat;
            tick();
            bool shot = a.game.heat > heat;
            fired += shot;
            allowedTicks += allowed;
            if (autoFire) {
                ASSERT_EQ(shot, allowed) << "tick " << i;
            }
        }
        releaseKey(SDL_SCANCODE_SPACE);
        EXPECT_EQ(fired, autoFire ? allowedTicks : 1);
        EXPECT_GT(allowedTicks, 8);
        tapKey(SDL_SCANCODE_ESCAPE);
        lastRunBytes(&kept);
        EXPECT_EQ(kept.assists, autoFire ? AssistAutoFire : 0);
        EXPECT_TRUE(verifyRun(&kept, &played).proven);
    }
}

// A run with any assist is kept in the format of its own, proven with its assists named, marked in
// the hall and watched at its speed and with its flashes; one without keeps the format it had.
TEST_F(Assists, AnAssistedRunIsMarkedProvenAndWatchedWithThem) {
    struct Case {
        int32_t slow;
        bool fewerFlashes;
        int format;
        const char* said; // what the verifier's line ends in
    } cases[] = {
        {0, false, 2, "hash"},
        {MostSlowSteps, true, 3, ", played with assists: speed 50 %, fewer flashes\n"},
        {1, false, 3, ", played with assists: speed 90 %\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        a.options.slowSteps = c.slow;
        a.options.fewerFlashes = c.fewerFlashes;
        startPlaying(21);
        for (int32_t i = 0; i < 300; i++) tick();
        tapKey(SDL_SCANCODE_ESCAPE);
        std::string bytes = lastRunBytes(&kept);
        EXPECT_EQ(format(bytes), c.format);

        char* path = replayPath(LastRunFile);
        testing::internal::CaptureStdout();
        EXPECT_EQ(verifyReplayFile(path, MAGPIE_VERSION), 0);
        std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(said.rfind("Proven: ", 0), 0u) << said;
        if (c.format == 3) {
            EXPECT_EQ(said.substr(said.size() - std::string(c.said).size()), c.said);
        } else {
            EXPECT_EQ(said.find("assists"), std::string::npos) << said;
        }
        std::free(path);

        a.options = defaultOptions();
        changeScene(SceneHall);
        EXPECT_EQ((a.replays.hallAssisted >> LastRunRow) & 1, c.format == 3 ? 1u : 0u);
        ASSERT_TRUE(watchHallRow(LastRunRow));
        EXPECT_EQ(runSpeedPercent(), 100 - 10 * c.slow);
        EXPECT_EQ(fewerFlashesShown(), c.fewerFlashes);
        stopWatching();
    }
}
