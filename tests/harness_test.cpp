// The test harness itself: a program that a test runs and that fails says how, and every test
// process runs isolated from the desktop it was started from.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/program.h"
#include "support/tempdir.h"

using Harness = TempDirTest;

TEST_F(Harness, AChildsEndingIsNamed) {
    struct Case {
        const char* script;
        int status;
        const char* ending;
        bool described; // on the test's standard error too
    } cases[] = {
        {"exit 0", 0, "exit status 0", false},
        {"exit 3", 3, "exit status 3", false},
        {"kill -SEGV $$", -1, "killed by SIGSEGV", true},
        {"kill -KILL $$", -1, "killed by SIGKILL", true},
        {"echo '==1==ERROR: AddressSanitizer: heap-use-after-free' >&2; exit 1", 1, "exit status 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        testing::internal::CaptureStderr();
        ProgramRun run = runGame({"-c", c.script}, {}, dir, 60, "/bin/sh");
        std::string described = testing::internal::GetCapturedStderr();
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.ending, c.ending);
        EXPECT_EQ(described.find(c.ending) != std::string::npos, c.described) << described;
    }
}

// What a program left running when it ended goes with it, so that no test leaves processes behind.
TEST_F(Harness, WhatAProgramLeftRunningIsEnded) {
    ProgramRun run = runGame({"-c", "sleep 600 & echo $! > left.txt"}, {}, dir, 60, "/bin/sh");
    ASSERT_EQ(run.status, 0);
    pid_t left = std::atoi(readBytes(path("left.txt")).c_str());
    ASSERT_GT(left, 0);
    // Ended, and reaped by whoever inherited it: a moment later it is gone.
    bool gone = false;
    for (int tries = 0; tries < 600 && !gone; tries++) {
        gone = !fileExists("/proc/" + std::to_string(left)) ||
               readBytes("/proc/" + std::to_string(left) + "/stat").find(") Z") != std::string::npos;
        if (!gone) usleep(100000);
    }
    EXPECT_TRUE(gone) << "process " << left << " still runs";
}

// No D-Bus (whose libraries fork a bus launcher when no address is set) and a private runtime
// folder of this process's own, which the programs it starts inherit.
TEST_F(Harness, TestsRunWithoutTheDesktopsBusAndWithARuntimeFolderOfTheirOwn) {
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    struct stat folder;
    ASSERT_EQ(stat(runtime, &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    ProgramRun run = runGame({"-c", "echo \"$XDG_RUNTIME_DIR $DBUS_SESSION_BUS_ADDRESS\""}, {}, dir, 60, "/bin/sh");
    EXPECT_EQ(run.out, std::string(runtime) + " disabled:\n");
}
