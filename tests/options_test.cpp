/*
 * Checks how command-line arguments become an Options value and how elapsed time and screen size
 * become ticks and a window scale. The option tests go through one helper that builds an argument
 * list and hands it to parseOptions, then compare the fields that come back. The pacing tests call
 * their functions directly, carrying unspent time from call to call in a variable of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/options.h"
#include "shell/pacing.h"

static Options parse(std::vector<const char*> args) {
    // Parsing expects the program's name at index 0, so "--smoke" given first here lands at index
    // 1. The vector dies on return, but its strings are literals and outlive it.
    args.insert(args.begin(), "void-magpie");
    return parseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(Options, ModesAndFlags) {
    struct Case {
        std::vector<const char*> args;
        bool smoke, mute, classicArt;
        const char* capture;
        bool fullscreen = false;
        bool windowed = false;
    };
    // --smoke counts only as the first argument; it then mutes and overrides both window flags.
    // The argument after it is the capture prefix, even when empty, unless it is an option such as
    // --classic-art. Of --fullscreen and --windowed, the later wins.
    const Case cases[] = {
        {{}, false, false, false, nullptr},
        {{"--mute"}, false, true, false, nullptr},
        {{"--classic-art", "--smoke"}, false, false, true, nullptr},
        {{"--smoke"}, true, true, false, nullptr},
        {{"--smoke", "shots/run"}, true, true, false, "shots/run"},
        {{"--smoke", "--classic-art"}, true, true, true, nullptr},
        {{"--smoke", ""}, true, true, false, ""},
        {{"--smoke", "x", "--classic-art", "--mute"}, true, true, true, "x"},
        {{"--Smoke"}, false, false, false, nullptr},
        {{"--mute=1", "--classic"}, false, false, false, nullptr},
        {{"--fullscreen", "--mute"}, false, true, false, nullptr, true},
        {{"--smoke", "--fullscreen"}, true, true, false, nullptr, false},
        {{"--windowed"}, false, false, false, nullptr, false, true},
        {{"--fullscreen", "--windowed"}, false, false, false, nullptr, false, true},
        {{"--windowed", "--fullscreen"}, false, false, false, nullptr, true, false},
        {{"--smoke", "--windowed"}, true, true, false, nullptr, false, false},
    };
    for (const Case& c : cases) {
        Options o = parse(c.args);
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(o.smoke, c.smoke);
        EXPECT_EQ(o.mute, c.mute);
        EXPECT_EQ(o.classicArt, c.classicArt);
        EXPECT_EQ(o.fullscreen, c.fullscreen);
        EXPECT_EQ(o.windowed, c.windowed);
        // A null prefix and an empty one are different results, so null gets its own check.
        if (c.capture) EXPECT_STREQ(o.capturePrefix, c.capture);
        else EXPECT_EQ(o.capturePrefix, nullptr);
    }
}

TEST(Options, ReplayOptionsTakeTheNextArgument) {
    // The argument after --replay is taken whatever it looks like, so --mute becomes a file name
    // and mutes nothing.
    Options o = parse({"--replay", "--mute", "--fullscreen"});
    EXPECT_STREQ(o.replayFile, "--mute");
    EXPECT_FALSE(o.mute);
    EXPECT_TRUE(o.fullscreen);
    o = parse({"--verify-replay", "a.vmr", "--replay"});
    EXPECT_STREQ(o.verifyFile, "a.vmr");
    EXPECT_EQ(o.replayFile, nullptr);
}

TEST(Options, SmokeOnlyTextOptionsLastOneWins) {
    Options o = parse({"--smoke", "--language=de", "--language=fr", "--prefs-test=/tmp/a/", "--prefs-test=/tmp/b/"});
    EXPECT_EQ(o.capturePrefix, nullptr);
    EXPECT_STREQ(o.prefsTestText, "/tmp/b/");
    Options interactive = parse({"--language=fr", "--prefs-test=/tmp/"});
    EXPECT_EQ(interactive.languageOverride, 0);
    EXPECT_EQ(interactive.prefsTestText, nullptr);
}

TEST(Pacing, WindowScaleNeedsTheDoubledScreenPlusFrame) {
    // 1024 by 798 is the smallest size here that doubles: one pixel less either way gives 1.
    EXPECT_EQ(windowScale(true, 1024, 797), 1);
    EXPECT_EQ(windowScale(true, 1024, 798), 2);
    EXPECT_EQ(windowScale(true, 1023, 900), 1);
    EXPECT_EQ(windowScale(false, 4096, 4096), 1);
}

TEST(Pacing, StallsAreClampedToSixTicks) {
    double accumulated = 0.0;
    // Two seconds would be 120 ticks at 60 a second.
    EXPECT_EQ(takeTicks(&accumulated, 2.0), 6);
    accumulated = 0.0;
    EXPECT_EQ(takeTicks(&accumulated, 0.010), 0);
    // 0.020 s holds one tick of 1/60 s, and the remaining 0.0033 s stays for the next call.
    EXPECT_EQ(takeTicks(&accumulated, 0.010), 1);
    EXPECT_NEAR(accumulated, 0.020 - 1.0 / 60.0, 1e-12);
    int total = 0;
    accumulated = 0.0;
    for (int i = 0; i < 600; i++) total += takeTicks(&accumulated, 0.001);
    // 600 steps of 0.001 s make 0.6 s, or 36 ticks; rounding in the sum may shift the last one.
    EXPECT_NEAR(total, 36, 1);
}
