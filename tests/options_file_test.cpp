// The options beside the hall of fame: they come back as saved, a missing or damaged file means the
// defaults and one line on the standard error, and arcade.txt is never touched by any of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/formation.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "support/tempdir.h"

namespace {

class OptionsFile : public PrefFolderTest {};

std::string describe(const PlayOptions& o) {
    std::string text = "music " + std::to_string(o.musicVolume) + " effects " + std::to_string(o.effectsVolume) +
                       " full " + std::to_string(o.fullscreen) + " scaling " + std::to_string(o.scaling) + " rumble " +
                       std::to_string(o.rumble) + " reached " + std::to_string(o.reachedWave) + " touch " +
                       std::to_string(o.touch) + " slow " + std::to_string(o.slowSteps) +
                       " auto fire " + std::to_string(o.autoFire) + " fewer flashes " + std::to_string(o.fewerFlashes) + " online " + std::to_string(o.online) + " server " + o.server + " keys";
    for (const auto& keys : o.keys) text += " " + std::to_string(keys[0]) + "," + std::to_string(keys[1]);
    text += " pads";
    for (int32_t input : o.padInputs) text += " " + std::to_string(input);
    return text;
}

// The options with these values and the default bindings.
PlayOptions made(int32_t music, int32_t effects, bool fullscreen, int32_t scaling, bool rumble, int32_t reached,
                 int32_t touch) {
    PlayOptions o = defaultOptions();
    o.musicVolume = music;
    o.effectsVolume = effects;
    o.fullscreen = fullscreen;
    o.scaling = scaling;
    o.rumble = rumble;
    o.reachedWave = reached;
    o.touch = touch;
    return o;
}

// The bindings' lines as a new player has them.
const std::string defaultBindingLines = "key-left-2 80\nkey-right-2 79\nkey-fire-2 0\nkey-pause 19\nkey-pause-2 0\n"
                                        "key-leave 41\nkey-leave-2 0\nkey-fullscreen 68\nkey-fullscreen-2 0\n"
                                        "pad-fire a\npad-pause start\npad-leave back\n";

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

const std::string arcade = "VM3 0 1 1 2 4 7 44 3\n5000 7 ZOÉ\n120 2 ANONYMOUS\n";

} // namespace

TEST_F(OptionsFile, RoundTripsAndLeavesArcadeAlone) {
    writeBytes(path("arcade.txt"), arcade);
    a.options = made(3, 0, true, ScalingFill, false, 9, TouchButtons);
    a.options.online = true;
    a.options.slowSteps = 5;
    a.options.autoFire = a.options.fewerFlashes = true;
    std::snprintf(a.options.server, sizeof a.options.server, "http://127.0.0.1:8070/");
    saveOptions();
    EXPECT_EQ(readBytes(path("options.txt")),
              "VMOPTIONS 1\nmusic 3\neffects 0\nfullscreen 1\nscaling fill\nrumble 0\nreached 9\ntouch buttons\n"
              "speed 50\nautofire 1\nfewerflashes 1\nonline 1\nserver http://127.0.0.1:8070/\n" + defaultBindingLines);
    EXPECT_FALSE(fileExists(path("options.new")));
    PlayOptions saved = a.options;
    a.options = defaultOptions();
    testing::internal::CaptureStderr();
    loadOptions();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(describe(a.options), describe(saved));
    EXPECT_EQ(readBytes(path("arcade.txt")), arcade);
}

// Every binding but arcade.txt's three comes back as saved, the pad's by the names SDL's mappings use.
TEST_F(OptionsFile, BindingsRoundTrip) {
    a.options = defaultOptions();
    a.options.keys[ControlLeft][1] = 4;       // A
    a.options.keys[ControlPause][0] = 0;      // none
    a.options.keys[ControlFullscreen][1] = 69; // F12
    a.options.padInputs[ControlPadFire - KeyControls] = PadTriggerRight;
    a.options.padInputs[ControlPadPause - KeyControls] = 3;
    a.options.padInputs[ControlPadLeave - KeyControls] = 1;
    saveOptions();
    std::string text = readBytes(path("options.txt"));
    for (const char* line : {"\nkey-left-2 4\n", "\nkey-pause 0\n", "\nkey-fullscreen-2 69\n", "\npad-fire righttrigger\n",
                             "\npad-pause y\n", "\npad-leave b\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    PlayOptions saved = a.options;
    a.options = defaultOptions();
    loadOptions();
    EXPECT_EQ(describe(a.options), describe(saved));
}

// Every plain option of the list comes back as written at each value its line takes, and a value
// one past either end is a damaged line that leaves the option at its default.
TEST_F(OptionsFile, EveryOptionTakesItsWholeRange) {
    struct Range {
        OptionField field;
        const char* key;
        int32_t low, high;
    };
#define OPTION_RANGE(type, member, name, key, low, high, ...) {Field##name, key, low, high},
    const Range ranges[] = {PLAY_OPTIONS(OPTION_RANGE, OPTION_RANGE)};
#undef OPTION_RANGE
    ASSERT_EQ(sizeof ranges / sizeof ranges[0], size_t{PlainOptions});
    const PlayOptions defaults = defaultOptions();
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.key);
        for (int32_t value = r.low; value <= r.high; value++) {
            PlayOptions o = defaults;
            setOptionValue(&o, r.field, value);
            FILE* file = std::tmpfile();
            ASSERT_TRUE(file);
            EXPECT_TRUE(writeOptions(file, &o));
            std::rewind(file);
            PlayOptions read;
            int32_t badLine = -1;
            EXPECT_TRUE(readOptions(file, &read, &badLine));
            std::fclose(file);
            EXPECT_EQ(optionValue(&read, r.field), value);
        }
        for (int32_t value : {r.low - 1, r.high + 1}) {
            std::string text = "VMOPTIONS 1\n" + std::string(r.key) + " " + std::to_string(value) + "\n";
            FILE* file = std::tmpfile();
            ASSERT_TRUE(file);
            std::fputs(text.c_str(), file);
            std::rewind(file);
            PlayOptions read;
            int32_t badLine = 0;
            EXPECT_FALSE(readOptions(file, &read, &badLine)) << text;
            std::fclose(file);
            EXPECT_EQ(badLine, 2);
            EXPECT_EQ(optionValue(&read, r.field), optionValue(&defaults, r.field));
        }
    }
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
        {"a server address with a blank", "VMOPTIONS 1\nmusic 4\nserver http://a b\n", musicFour},
        {"a server address with a control character", "VMOPTIONS 1\nmusic 4\nserver http://a\x01b\n", musicFour},
        {"a game speed between the steps", "VMOPTIONS 1\nspeed 75\nmusic 4\n", musicFour},
        {"a value with a tail", "VMOPTIONS 1\nmusic 4\nrumble 0 1\n", musicFour},
        {"a pad input unknown", "VMOPTIONS 1\npad-fire trigger\nmusic 4\n", musicFour},
        {"a key past the scancodes", "VMOPTIONS 1\nkey-pause 512\nmusic 4\n", musicFour},
        {"binary", "\x1f\x8b\x08\x00\xff\xff", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("arcade.txt"), arcade); // a player's folder: its options were there

        if (c.bytes) writeBytes(path("options.txt"), c.bytes);
        a.options = made(1, 2, true, ScalingFill, false, 5, TouchFollow);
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
    a.options = made(1, 2, true, ScalingFill, false, 5, TouchFollow);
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
    PlayOptions sixSharp = six;
    sixSharp.scaling = ScalingSharp;
    struct Case {
        const char* name;
        const char* bytes;
        PlayOptions want;
        const char* said;  // a part of the one line said at start, or none
        std::string after; // the file after a save with the effects at 3; empty: unchanged
    } cases[] = {
        {"unknown keys of this version", "VMOPTIONS 1\nmusic 6\nsubtitles 1\nvibration 5\n", six, nullptr,
         "VMOPTIONS 1\nmusic 6\neffects 3\nfullscreen 0\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\nonline 0\n" +
             defaultBindingLines + "subtitles 1\nvibration 5\n"},
        {"a newer version", "VMOPTIONS 2\nmusic 6\nvibration 5\n\nrumble 0\n", sixNoRumble, "newer version", ""},
        {"a byte-order mark", "\xEF\xBB\xBFVMOPTIONS 1\r\nmusic 6\r\n", six, nullptr,
         "VMOPTIONS 1\nmusic 6\neffects 3\nfullscreen 0\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\nonline 0\n" +
             defaultBindingLines},
        {"a version past any number", "VMOPTIONS 99999999999\nmusic 6\n", defaultOptions(), "damaged",
         "VMOPTIONS 1\nmusic 10\neffects 3\nfullscreen 0\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\nonline 0\n" +
             defaultBindingLines},
        // A file without a scaling line leaves it to the art; one chosen before keeps its line.
        {"a saved choice of scaling", "VMOPTIONS 1\nmusic 6\nscaling sharp\n", sixSharp, nullptr,
         "VMOPTIONS 1\nmusic 6\neffects 3\nfullscreen 0\nscaling sharp\nrumble 1\nreached 1\ntouch follow\nspeed 100\nautofire 0\nfewerflashes 0\nonline 0\n" +
             defaultBindingLines},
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
        EXPECT_EQ(readBytes(path("options.txt")), c.after.empty() ? c.bytes : c.after);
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
    a.options = made(0, 5, true, ScalingFill, false, 14, TouchFollow);
    save();
    saveOptions();
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 0 29 27 44 0\n4321 6 MAGPIE\n");
}
