// The options beside the hall of fame: they come back as saved, a missing or damaged file means the
// defaults and one line on the standard error, and arcade.txt is never touched by any of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persist/options.h"
#include "persist/settings.h"
#include "support/tempdir.h"

namespace {

class OptionsFile : public PrefFolderTest {};

std::string describe(const PlayOptions& o) {
    return "music " + std::to_string(o.musicVolume) + " effects " + std::to_string(o.effectsVolume) + " full " +
           std::to_string(o.fullscreen) + " scaling " + std::to_string(o.scaling) + " rumble " +
           std::to_string(o.rumble) + " reached " + std::to_string(o.reachedWave) + " touch " + std::to_string(o.touch) +
           " slow " + std::to_string(o.slowSteps) + " auto fire " + std::to_string(o.autoFire) + " fewer flashes " +
           std::to_string(o.fewerFlashes);
}

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

const std::string arcade = "VM3 0 1 1 2 4 7 44 3\n5000 7 ZOÉ\n120 2 ANONYMOUS\n";

} // namespace

TEST_F(OptionsFile, RoundTripsAndLeavesArcadeAlone) {
    writeBytes(path("arcade.txt"), arcade);
    a.options = {3, 0, true, ScalingFill, false, 9, TouchButtons, 5, true, true};
    saveOptions();
    EXPECT_EQ(readBytes(path("options.txt")),
              "VMOPTIONS 1\nmusic 3\neffects 0\nfullscreen 1\nscaling fill\nrumble 0\nreached 9\ntouch buttons\n"
              "speed 50\nautofire 1\nfewerflashes 1\n");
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
        {"a game speed between the steps", "VMOPTIONS 1\nspeed 75\nmusic 4\n", musicFour},
        {"a value with a tail", "VMOPTIONS 1\nmusic 4\nrumble 0 1\n", musicFour},
        {"binary", "\x1f\x8b\x08\x00\xff\xff", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("arcade.txt"), arcade); // a player's folder: its options were there

        if (c.bytes) writeBytes(path("options.txt"), c.bytes);
        a.options = {1, 2, true, ScalingFill, false, 5, TouchFollow, 0, false, false};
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
    a.options = {1, 2, true, ScalingFill, false, 5, TouchFollow, 0, false, false};
    testing::internal::CaptureStderr();
    loadOptions();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(describe(a.options), describe(defaultOptions()));
}

// What another version wrote, or an editor added, is kept: lines of keys this version does not know
// go back after its own, a newer version's file is read for what this version knows and then never
// written, a byte-order mark is skipped. What is not an options file is said in one line, and a
// save afterwards says nothing more.
TEST_F(OptionsFile, OtherVersionsAndEditorsKeepTheirLines) {
    PlayOptions sixNoRumble = defaultOptions();
    sixNoRumble.musicVolume = 6;
    sixNoRumble.rumble = false;
    PlayOptions six = defaultOptions();
    six.musicVolume = 6;
    struct Case {
        const char* name;
        const char* bytes;
        PlayOptions want;
        const char* said;  // a part of the one line said at start, or none
        const char* after; // the file after a save with the effects at 3; none: unchanged
    } cases[] = {
        {"unknown keys of this version", "VMOPTIONS 1\nmusic 6\nsubtitles 1\nvibration 5\n", six, nullptr,
         "VMOPTIONS 1\nmusic 6\neffects 3\nfullscreen 0\nscaling sharp\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\nsubtitles 1\nvibration 5\n"},
        {"a newer version", "VMOPTIONS 2\nmusic 6\nvibration 5\n\nrumble 0\n", sixNoRumble, "newer version", nullptr},
        {"a byte-order mark", "\xEF\xBB\xBFVMOPTIONS 1\r\nmusic 6\r\n", six, nullptr,
         "VMOPTIONS 1\nmusic 6\neffects 3\nfullscreen 0\nscaling sharp\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\n"},
        {"a version past any number", "VMOPTIONS 99999999999\nmusic 6\n", defaultOptions(), "damaged",
         "VMOPTIONS 1\nmusic 10\neffects 3\nfullscreen 0\nscaling sharp\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("options.txt"), c.bytes);
        testing::internal::CaptureStderr();
        loadOptions();
        a.options.effectsVolume = 3;
        saveOptions();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(said), c.said ? 1 : 0) << said;
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
        a.options.effectsVolume = VolumeSteps;
        EXPECT_EQ(describe(a.options), describe(c.want));
        EXPECT_EQ(readBytes(path("options.txt")), c.after ? c.after : c.bytes);
    }
}

// A folder where the file should be is said once, with its name and why, and then left alone.
TEST_F(OptionsFile, AFolderAtItsNameIsOneLine) {
    ASSERT_TRUE(std::filesystem::create_directory(path("options.txt")));
    testing::internal::CaptureStderr();
    loadOptions();
    a.options.musicVolume = 2;
    saveOptions();
    saveOptions();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("options.txt is not a regular file"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_directory(path("options.txt")));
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
    a.options = {0, 5, true, ScalingFill, false, 14, TouchFollow, 0, false, false};
    save();
    saveOptions();
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 0 29 27 44 0\n4321 6 MAGPIE\n");
}
