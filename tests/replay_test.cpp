#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/scene.h"
#include "game/step.h"
#include "replay/autopilot.h"
#include "replay/replay_file.h"
#include "replay/replay_store.h"
#include "replay/verify.h"
#include "support/tempdir.h"

namespace {

// Large records live outside the stack.
Recording recorded, loaded;
Game live, scratch;
std::vector<uint8_t> bytes(ReplayMostFileBytes);

enum Ending { RunToGameOver, LeaveInPlay, LeaveWhilePaused };

// Plays a game as the frame driver does, recording it: random input, with a pause every so often
// during which steps still run (as they do while the pause screen shows), and the chosen ending.
void playRecorded(uint32_t seed, bool skip, bool careful, Ending ending, int32_t mostSteps) {
    Player player;
    player.rng.seed(seed);
    player.careful = careful;
    begin(&live, skip, seed);
    live.sounds = 0;
    startRecording(&recorded, seed, skip, 3);
    int32_t pausedScene = 0, pausedTimer = 0;
    for (int32_t i = 0; recorded.active && i < mostSteps; i++) {
        bool paused = live.scene == ScenePause;
        if (!paused && sceneRow(live.scene)->pausable && player.rng() % 500 == 0) {
            pausedScene = live.scene;
            pausedTimer = live.timer;
            scene(&live, ScenePause);
            paused = true;
        } else if (paused && player.rng() % 20 == 0) {
            live.scene = pausedScene;
            live.timer = pausedTimer;
            recordResume(&recorded, &live);
            paused = false;
        }
        uint64_t word = nextInput(&player, live);
        if (player.rng() % 50 == 0) word |= InputPress;
        step(&live, word);
        recordStep(&recorded, word, paused, &live);
        live.sounds = 0;
    }
    if (!recorded.active) return;
    if (live.scene == ScenePause) {
        if (ending == LeaveWhilePaused) {
            live.scene = pausedScene;
            live.timer = pausedTimer;
        }
    }
    recordLeaving(&recorded, &live);
}

size_t encode(const Recording* r) { return encodeReplay(r, "1.3.0", bytes.data(), bytes.size()); }

} // namespace

TEST(Replay, RecordedRunsReplayToTheSameRecordAndProveTheirScore) {
    struct Case {
        uint32_t seed;
        bool skip, careful;
        Ending ending;
        int32_t mostSteps;
    } cases[] = {
        {1, false, false, RunToGameOver, 100000}, {2, true, true, RunToGameOver, 100000},
        {3, false, true, LeaveInPlay, 7000},      {4, true, true, LeaveWhilePaused, 12345},
        {5, true, false, LeaveInPlay, 0},
    };
    for (const Case& c : cases) {
        playRecorded(c.seed, c.skip, c.careful, c.ending, c.mostSteps);
        ASSERT_TRUE(recorded.ended) << c.seed;
        size_t size = encode(&recorded);
        ASSERT_GT(size, 0u) << c.seed;
        char version[16];
        ReadFailure failure;
        ASSERT_TRUE(decodeReplay(bytes.data(), size, &loaded, version, sizeof version, &failure))
            << c.seed << ": " << failure.part << " " << failure.check;
        EXPECT_STREQ(version, "1.3.0");
        Verdict v = verifyRun(&loaded, &scratch);
        EXPECT_TRUE(v.proven) << c.seed << " differs at step " << v.badStep;
        EXPECT_EQ(v.score, live.score) << c.seed;
        EXPECT_EQ(v.hash, gameHash(&live)) << c.seed << ": the replay ends on the record the game ended on";
        EXPECT_EQ(v.steps, recorded.steps);
        if (c.ending == RunToGameOver) {
            EXPECT_EQ(live.scene, SceneGameOver) << c.seed;
        }
    }
}

TEST(Replay, OneChangedWordFailsAtTheNextCheckpoint) {
    playRecorded(7, true, true, RunToGameOver, 100000);
    ASSERT_GT(recorded.steps, 3000);
    // Most single changes are soon forgotten by the game (a fire press while the laser is hot);
    // the first that is not must be caught at the very next checkpoint, and the record once
    // equal again stays equal.
    loaded = recorded;
    for (int32_t changed = 1234; changed < 2400; changed++) {
        loaded.words[changed] ^= InputFire;
        Verdict v = verifyRun(&loaded, &scratch);
        loaded.words[changed] ^= InputFire;
        if (v.proven) continue;
        EXPECT_EQ(v.badStep, (changed / 600 + 1) * 600) << "word " << changed;
        return;
    }
    FAIL() << "no changed fire bit left a mark";
}

TEST(Replay, DamagedForeignAndCutFilesAreRefusedWithTheirReason) {
    playRecorded(8, true, true, LeaveInPlay, 3000);
    size_t size = encode(&recorded);
    ASSERT_GT(size, 0u);
    const std::vector<uint8_t> good(bytes.begin(), bytes.begin() + size);
    struct Case {
        const char* what;
        size_t cutTo;  // bytes kept, or 0 for all
        size_t flip;   // byte changed, or SIZE_MAX
        const char* part;
    } cases[] = {
        {"cut in the words", size - 9, SIZE_MAX, "checksum"},
        {"empty", 0, SIZE_MAX, "checksum"},
        {"one byte changed", 0, 40, "checksum"},
        {"last byte changed", 0, size - 1, "checksum"},
    };
    char version[16];
    ReadFailure failure;
    for (const Case& c : cases) {
        std::vector<uint8_t> file = good;
        if (c.cutTo || std::string(c.what) == "empty") file.resize(c.cutTo);
        if (c.flip != SIZE_MAX) file[c.flip] ^= 0x20;
        EXPECT_FALSE(decodeReplay(file.data(), file.size(), &loaded, version, sizeof version, &failure)) << c.what;
        EXPECT_STREQ(failure.part, c.part) << c.what;
    }
    // A file of another kind, given a good checksum, is still named for what it is.
    std::vector<uint8_t> foreign = {'P', 'K', 3, 4, 0, 0, 0, 0};
    uint32_t crc = static_cast<uint32_t>(crc32(0, foreign.data(), 4));
    for (int i = 0; i < 4; i++) foreign[4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    EXPECT_FALSE(decodeReplay(foreign.data(), foreign.size(), &loaded, version, sizeof version, &failure));
    EXPECT_STREQ(failure.part, "header");
    EXPECT_STREQ(failure.check, "not a replay file");
}

TEST(Replay, TenMinutesFitInSixteenKilobytes) {
    // The careful autopilot seldom lives ten minutes, so ten minutes of steps are played as as many
    // games as it takes; their files together, each with its own header, must still fit.
    Player player;
    player.rng.seed(11);
    player.careful = true;
    int32_t steps = 0;
    size_t bytes = 0;
    for (uint32_t seed = 1; steps < 36000; seed++) {
        recordAutopilotGame(&player, &live, &recorded, seed, 0, 36000 - steps);
        steps += recorded.steps;
        size_t size = encode(&recorded);
        ASSERT_GT(size, 0u);
        bytes += size;
    }
    EXPECT_LE(bytes, 16384u);
}

class ReplayStore : public TempDirTest {};

TEST_F(ReplayStore, HallReplaysFollowTheirEntriesAndGoWithThem) {
    playRecorded(9, true, false, LeaveInPlay, 500);
    HighScore before[HallEntries] = {}, after[HallEntries] = {};
    before[0] = {500, 3, "ANNA"};
    before[1] = {400, 2, "BO"};
    after[0] = {900, 5, "CY"}; // a new best: the others move down, BO falls out
    after[1] = before[0];
    for (const HighScore& e : {before[0], before[1], after[0]}) {
        char name[40];
        hallReplayName(&e, name, sizeof name);
        ASSERT_TRUE(saveReplay(dir.c_str(), name, &recorded, "1.3.0")) << name;
    }
    dropFallenReplays(dir.c_str(), before, after);
    auto kept = [&](const HighScore& e) {
        char name[40], version[16], why[80];
        hallReplayName(&e, name, sizeof name);
        return loadReplay((dir + name).c_str(), &loaded, version, sizeof version, why, sizeof why);
    };
    EXPECT_TRUE(kept(after[0]));
    EXPECT_TRUE(kept(before[0])) << "moved down, still there";
    EXPECT_FALSE(kept(before[1])) << "fell out";
    HighScore cleared[HallEntries] = {};
    dropFallenReplays(dir.c_str(), after, cleared);
    EXPECT_FALSE(kept(after[0]));
    EXPECT_FALSE(kept(before[0]));
}
