// A saver killed at any moment must leave "arcade.txt" whole: the old content or the new, never a mix,
// a truncation or an empty file. Power loss cannot be staged here; the kill covers the process side.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "persist/settings.h"
#include "support/child.h"
#include "support/tempdir.h"

using SettingsCrashTest = TempDirTest;

static Settings filled(int entries, int base, int language) {
    loadSettings();
    Settings s = a.settings;
    s.language = language;
    for (int i = 0; i < entries; i++) {
        s.hallOfFame[i].score = base - 10 * i;
        s.hallOfFame[i].wave = 1 + i;
        std::snprintf(s.hallOfFame[i].name, sizeof s.hallOfFame[i].name, "PLAYER_%d_WITH_A_LONG_NAME", i);
    }
    return s;
}

// Saves these settings as they are: a save merges the hall with the file's, so the table goes through
// a clear, after which every entry is this copy's own.
static void saveExactly(const Settings& s) {
    a.settings = s;
    clearHallOfFame();
    std::memcpy(a.settings.hallOfFame, s.hallOfFame, sizeof s.hallOfFame);
    save();
}

// The child saves first the settings that are not on the disk, then the others, by turns until it is killed.
[[noreturn]] static void saveForever(int ready, const Settings& first, const Settings& second) {
    alarm(30); // never outlive a parent that failed to kill
    char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(2);
    for (unsigned i = 0;; i++) saveExactly(i % 2 ? second : first);
}

TEST_F(SettingsCrashTest, KilledSaverLeavesTheOldOrTheNewFile) {
    a.prefPath = dir.data();
    std::string target = path("arcade.txt");
    Settings older = filled(3, 900, 2), newer = filled(10, 99000, 5);
    saveExactly(newer);
    std::string newBytes = readBytes(target);
    saveExactly(older);
    std::string oldBytes = readBytes(target);
    ASSERT_NE(oldBytes.size(), newBytes.size());

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pause(0, 60000); // microseconds: a synced save takes some milliseconds
    int sawOld = 0, sawNew = 0, leftTemporary = 0;
    bool onDiskOld = true;
    // 200 kills by default; the long form (tests/long.cmake) asks for more through MAGPIE_CRASH_KILLS.
    const char* asked = std::getenv("MAGPIE_CRASH_KILLS");
    const int rounds = asked ? std::atoi(asked) : 200;
    for (int round = 0; round < rounds; round++) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            saveForever(pipeEnds[1], onDiskOld ? newer : older, onDiskOld ? older : newer);
        }
        close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
        close(pipeEnds[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        ASSERT_EQ(childEnding(child), std::string("ended by signal ") + strsignal(SIGKILL)) << "round " << round;

        std::string bytes = readBytes(target);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round << ": " << bytes.size()
                                                            << " bytes:\n" << bytes;
        loadSettings();
        ASSERT_EQ(a.settings.hallOfFame[0].score, bytes == oldBytes ? 900 : 99000);
        onDiskOld = bytes == oldBytes;
        (onDiskOld ? sawOld : sawNew)++;
        leftTemporary += fileExists(path("arcade.new"));
    }
    RecordProperty("sawOld", sawOld);
    RecordProperty("sawNew", sawNew);
    RecordProperty("leftTemporary", leftTemporary);
    std::printf("%d kills: old %d, new %d, arcade.new left behind %d\n", rounds, sawOld, sawNew, leftTemporary);
}
