// The options beside the hall of fame: they come back as saved, a missing or damaged file means the
// defaults and one line on the standard error, and arcade.txt is never touched by any of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "persist/options.h"
#include "persist/settings.h"
#include "support/tempdir.h"

namespace {

class OptionsFile : public PrefFolderTest {};

std::string describe(const PlayOptions& o) {
    return "music " + std::to_string(o.musicVolume) + " effects " + std::to_string(o.effectsVolume) + " full " +
           std::to_string(o.fullscreen) + " scaling " + std::to_string(o.scaling) + " rumble " +
           std::to_string(o.rumble) + " reached " + std::to_string(o.reachedWave) + " touch " + std::to_string(o.touch);
}

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

const std::string arcade = "VM3 0 1 1 2 4 7 44 3\n5000 7 ZOÉ\n120 2 ANONYMOUS\n";

} // namespace

TEST_F(OptionsFile, RoundTripsAndLeavesArcadeAlone) {
    writeBytes(path("arcade.txt"), arcade);
    a.options = {3, 0, true, ScalingFill, false, 9, TouchButtons};
    saveOptions();
    EXPECT_EQ(readBytes(path("options.txt")),
              "VMOPTIONS 1\nmusic 3\neffects 0\nfullscreen 1\nscaling fill\nrumble 0\nreached 9\ntouch buttons\n");
    EXPECT_FALSE(fileExists(path("options.new")));
    PlayOptions saved = a.options;
    a.options = defaultOptions();
    testing::internal::CaptureStderr();
    loadOptions();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(describe(a.options), describe(saved));
    EXPECT_EQ(readBytes(path("arcade.txt")), arcade);
}

// Each damaged file gives the defaults for what it spoils, says so in one line, and the next save
// leaves a whole file while arcade.txt keeps every byte.
TEST_F(OptionsFile, DamageMeansDefaultsAndOneLine) {
    const PlayOptions defaults = defaultOptions();
    PlayOptions musicFour = defaults;
    musicFour.musicVolume = 4;
    struct Case {
        const char* name;
        const char* bytes; // none: no file at all
        PlayOptions want;
    } cases[] = {
        {"missing", nullptr, defaults},
        {"empty", "", defaults},
        {"not an options file", "VM3 1 1 0 0 29 27 44 0\n", defaults},
        {"cut after the header", "VMOPTIONS 1\nmusic 4\neff", musicFour},
        {"a volume out of range", "VMOPTIONS 1\nmusic 4\neffects 11\n", musicFour},
        {"a wave never reached", "VMOPTIONS 1\nmusic 4\nreached 15\n", musicFour},
        {"a scaling unknown", "VMOPTIONS 1\nscaling wide\nmusic 4\n", musicFour},
        {"a touch control unknown", "VMOPTIONS 1\ntouch swipe\nmusic 4\n", musicFour},
        {"a value with a tail", "VMOPTIONS 1\nmusic 4\nrumble 0 1\n", musicFour},
        {"binary", "\x1f\x8b\x08\x00\xff\xff", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("arcade.txt"), arcade); // a player's folder: its options were there

        if (c.bytes) writeBytes(path("options.txt"), c.bytes);
        a.options = {1, 2, true, ScalingFill, false, 5, TouchFollow};
        testing::internal::CaptureStderr();
        loadOptions();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(said), 1) << said;
        EXPECT_NE(said.find("options.txt"), std::string::npos) << said;
        EXPECT_EQ(describe(a.options), describe(c.want));
        saveOptions();
        a.options = defaultOptions();
        testing::internal::CaptureStderr();
        loadOptions();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(describe(a.options), describe(c.want));
        EXPECT_EQ(readBytes(path("arcade.txt")), arcade);
        std::remove(path("options.txt").c_str());
    }
}

// A new player's folder holds neither file: the defaults, and nothing to say.
TEST_F(OptionsFile, AFirstStartSaysNothing) {
    a.options = {1, 2, true, ScalingFill, false, 5, TouchFollow};
    testing::internal::CaptureStderr();
    loadOptions();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(describe(a.options), describe(defaultOptions()));
}

// A newer version may add lines; this one keeps what it knows of the file.
TEST_F(OptionsFile, UnknownLinesAreLeftForTheirVersion) {
    writeBytes(path("options.txt"), "VMOPTIONS 2\nmusic 6\nsubtitles 1\n\nrumble 0\n");
    testing::internal::CaptureStderr();
    loadOptions();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    PlayOptions want = defaultOptions();
    want.musicVolume = 6;
    want.rumble = false;
    EXPECT_EQ(describe(a.options), describe(want));
}

// Two copies of the game: the furthest wave either reached is kept, the rest is the saver's.
TEST_F(OptionsFile, TheFurthestWaveOfEitherCopyStays) {
    writeBytes(path("options.txt"), "VMOPTIONS 1\nmusic 2\nreached 11\n");
    a.options = defaultOptions();
    a.options.reachedWave = 6;
    a.options.effectsVolume = 7;
    saveOptions();
    loadOptions();
    EXPECT_EQ(a.options.reachedWave, 11);
    EXPECT_EQ(a.options.effectsVolume, 7);
    EXPECT_EQ(a.options.musicVolume, 10);
}

// arcade.txt keeps the bytes of the version before the options file, whatever the options hold.
TEST_F(OptionsFile, ArcadeKeepsItsFormat) {
    loadSettings();
    a.settings.hallOfFame[0] = {4321, 6, "MAGPIE"};
    a.options = {0, 5, true, ScalingFill, false, 14, TouchFollow};
    save();
    saveOptions();
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 0 29 27 44 0\n4321 6 MAGPIE\n");
}
