#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/scene.h"
#include "game/step.h"
#include "replay/autopilot.h"
#include "replay/replay_file.h"
#include "replay/replay_store.h"
#include "replay/verify.h"
#include "support/child.h"
#include "support/tempdir.h"

namespace {

// Large records live outside the stack.
Recording recorded, loaded;
Game live, scratch;
std::vector<uint8_t> bytes(ReplayMostFileBytes);

enum Ending { RunToGameOver, LeaveInPlay, LeaveWhilePaused };

// Plays a game as the frame driver does, recording it: random input, with a pause every so often
// during which steps still run (as they do while the pause screen shows), and the chosen ending.
void playRecorded(uint32_t seed, bool skip, bool careful, Ending ending, int32_t mostSteps, uint8_t assists = 0) {
    Player player;
    player.rng.seed(seed);
    player.careful = careful;
    begin(&live, skip, seed);
    live.sounds = 0;
    startRecording(&recorded, seed, skip, 3);
    recordAssists(&recorded, assists);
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

namespace {

// A replay file being written by another living copy: its temporary, made and locked as that copy does.
int heldTemporary(const std::string& path) {
    int held = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) != 0) {
        close(held);
        return -1;
    }
    return held;
}

} // namespace

// Replays are written outside the lock. Another copy's temporary, living or left by a copy that died,
// is never taken over, so neither copy renames the other's half-written (or empty) file into place.
TEST_F(ReplayStore, EachWriteHasItsOwnTemporaryAndLeftoversGoAtTheNextStart) {
    playRecorded(9, true, false, LeaveInPlay, 500);
    int living = heldTemporary(path("replay-1.new"));
    ASSERT_GE(living, 0);
    writeBytes(path("replay-2.new"), ""); // made by a copy that died before writing
    writeBytes(path("replay.new"), "");   // an older version's temporary
    ASSERT_TRUE(saveReplay(dir.c_str(), LastRunFile, &recorded, "1.3.0"));
    char version[16], why[80];
    EXPECT_TRUE(loadReplay(path(LastRunFile).c_str(), &loaded, version, sizeof version, why, sizeof why)) << why;
    EXPECT_TRUE(fileExists(path("replay-1.new")));
    EXPECT_TRUE(fileExists(path("replay-2.new")));

    removeReplayLeftovers(dir.c_str());
    EXPECT_TRUE(fileExists(path("replay-1.new"))) << "still being written";
    EXPECT_FALSE(fileExists(path("replay-2.new")));
    EXPECT_FALSE(fileExists(path("replay.new")));
    close(living);
    removeReplayLeftovers(dir.c_str());
    EXPECT_FALSE(fileExists(path("replay-1.new")));
}

// Two copies quitting together each keep their last run: every save works and the file left is whole.
TEST_F(ReplayStore, CopiesWritingAtOnceEachSucceed) {
    playRecorded(9, true, false, LeaveInPlay, 500);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 4; copy++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (int i = 0; i < 25; i++) failed += !saveReplay(dir.c_str(), LastRunFile, &recorded, "1.3.0");
            _exit(failed ? 1 : 0);
        }
        copies.push_back(child);
    }
    for (pid_t child : copies) EXPECT_EQ(childEnding(child), "") << "a copy could not keep its run";
    char version[16], why[80];
    EXPECT_TRUE(loadReplay(path(LastRunFile).c_str(), &loaded, version, sizeof version, why, sizeof why)) << why;
    removeReplayLeftovers(dir.c_str());
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string(), LastRunFile);
}

namespace {

// The file's checksum made again after a change, as someone forging a file would.
void reseal(std::vector<uint8_t>* file) {
    size_t body = file->size() - 4;
    uint32_t crc = static_cast<uint32_t>(crc32(0, file->data(), static_cast<uInt>(body)));
    for (int i = 0; i < 4; i++) (*file)[body + i] = static_cast<uint8_t>(crc >> (8 * i));
}

} // namespace

// Every header field a board shows is proven by the play or refused: the flag of how the run ended
// must be the ending the play reaches, and a version text must be the version it prints as.
TEST(Replay, AForgedHeaderIsNotProven) {
    const size_t flagsAt = 4 + 2 + 1 + 5 + 2 + 4; // magic, format, length, "1.3.0", rules, seed
    const size_t shipAt = flagsAt + 1, assistsAt = flagsAt + 2;
    const uint8_t slowest = AssistMostSlow << AssistSlowShift;
    struct Case {
        const char* what;
        Ending ending;
        uint8_t assists; // played with
        size_t at;
        uint8_t change; // XOR into the byte at
        bool decodes, proven;
    } cases[] = {
        {"as recorded, left", LeaveInPlay, 0, 0, 0, true, true},
        {"left, said to end at game over", LeaveInPlay, 0, flagsAt, ReplayLeft, true, false},
        {"game over, said to be left", RunToGameOver, 0, flagsAt, ReplayLeft, true, false},
        {"a NUL closing the version", LeaveInPlay, 0, 4 + 2 + 1 + 4, '0', false, false},
        // The ship plays alike whatever it is and no board shows it: an unassisted run's is not proven,
        // so that its format stays as the releases before assists read it. An assisted run's hashes
        // cover it, with the assists.
        {"another ship, unassisted", LeaveInPlay, 0, shipAt, 1, true, true},
        {"another ship, assisted", LeaveInPlay, AssistAutoFire, shipAt, 1, true, false},
        {"as recorded, assisted", LeaveInPlay, slowest | AssistFewerFlashes, 0, 0, true, true},
        {"another assist", LeaveInPlay, slowest, assistsAt, AssistAutoFire, true, false},
        {"another game speed", LeaveInPlay, slowest, assistsAt, 0x10, true, false},
        {"assisted, said to be without", LeaveInPlay, AssistAutoFire, assistsAt, AssistAutoFire, false, false},
        {"a speed past the slowest", LeaveInPlay, slowest, assistsAt, 0x30, false, false},
        {"an assist unknown", LeaveInPlay, AssistAutoFire, assistsAt, 0x80, false, false},
    };
    for (const Case& c : cases) {
        bool toTheEnd = c.ending == RunToGameOver;
        playRecorded(8, true, !toTheEnd, c.ending, toTheEnd ? static_cast<int32_t>(ReplayMostSteps) : 2000, c.assists);
        ASSERT_EQ((recorded.flags & ReplayLeft) != 0, !toTheEnd) << c.what;
        size_t size = encode(&recorded);
        ASSERT_GT(size, 0u);
        std::vector<uint8_t> file(bytes.begin(), bytes.begin() + size);
        file[c.at] ^= c.change;
        reseal(&file);
        char version[16];
        ReadFailure failure = {};
        bool decoded = decodeReplay(file.data(), file.size(), &loaded, version, sizeof version, &failure);
        EXPECT_EQ(decoded, c.decodes) << c.what;
        if (!decoded) {
            EXPECT_STREQ(failure.part, "header") << c.what;
        }
        if (!decoded) continue;
        EXPECT_EQ(verifyRun(&loaded, &scratch).proven, c.proven) << c.what;
    }
}

// An unassisted run keeps the format every release since replays named their rules reads; an
// assisted one has a format of its own, which they refuse as they refuse any format newer than theirs
// (the releases before assists read up to format 2), rather than play it without its assists.
TEST(Replay, AssistedRunsHaveAFormatOfTheirOwn) {
    char version[16];
    ReadFailure failure = {};
    std::vector<uint8_t> files[2];
    for (uint8_t assists : {0, AssistAutoFire | AssistFewerFlashes}) {
        playRecorded(9, true, true, LeaveInPlay, 1500, assists);
        size_t size = encode(&recorded);
        ASSERT_GT(size, 0u);
        std::vector<uint8_t>& file = files[assists != 0];
        file.assign(bytes.begin(), bytes.begin() + size);
        EXPECT_EQ(file[4] | file[5] << 8, assists ? 3 : 2);
        ASSERT_TRUE(decodeReplay(file.data(), file.size(), &loaded, version, sizeof version, &failure));
        EXPECT_EQ(loaded.assists, assists);
        EXPECT_TRUE(verifyRun(&loaded, &scratch).proven);
    }
    EXPECT_EQ(files[1].size(), files[0].size() + 1) << "one byte more: the assists";
    std::vector<uint8_t> newer = files[1];
    newer[4] = ReplayFormatVersion + 1;
    reseal(&newer);
    EXPECT_FALSE(decodeReplay(newer.data(), newer.size(), &loaded, version, sizeof version, &failure));
    EXPECT_STREQ(failure.part, "header");
    EXPECT_STREQ(failure.check, "format version unknown");
}

// Linux allows names in any bytes; one that is not UTF-8 is named for that, not taken for missing.
TEST_F(ReplayStore, ANameNotInUtf8IsSaidForWhatItIs) {
    std::string latin1 = path("caf\xE9.vmr");
    writeBytes(latin1, "VMRP");
    char version[16], why[80];
    EXPECT_FALSE(loadReplay(latin1.c_str(), &loaded, version, sizeof version, why, sizeof why));
    EXPECT_STREQ(why, "named in bytes that are not UTF-8");
}
