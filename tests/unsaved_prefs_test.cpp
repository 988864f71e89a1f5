// A preference folder the game cannot write to: it says so once, with the folder, and plays on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "persist/settings.h"
#include "support/program.h"
#include "support/tempdir.h"

// Counts the non-overlapping occurrences of needle.
static size_t count(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size())) n++;
    return n;
}

class UnsavedPreferences : public TempDirTest {};

// A folder named "arcade.new" stands in the way of the temporary file, which stops root as well
// as anyone else, where a read-only mode would not.
TEST_F(UnsavedPreferences, SaidOnceWithTheFolderAndLaterSavesStillWork) {
    a.prefPath = dir.data();
    ASSERT_EQ(mkdir(path("arcade.new").c_str(), 0755), 0);
    testing::internal::CaptureStderr();
    save();
    a.settings.shipModel = 3;
    save();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "Cannot save the preferences and scores in " + dir + " ("), 1u) << said;
    EXPECT_EQ(count(said, "\n"), 1u) << said;
    EXPECT_FALSE(fileExists(path("arcade.txt")));

    ASSERT_EQ(rmdir(path("arcade.new").c_str()), 0);
    testing::internal::CaptureStderr();
    save();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    loadSettings();
    EXPECT_EQ(a.settings.shipModel, 3);
    a.prefPath = nullptr;
}

// The real game, quit with SIGTERM as a desktop would: it saves once on the way out.
TEST_F(UnsavedPreferences, TheRealGameSaysWhereItCouldNotSave) {
    struct Case {
        const char* name;
        bool blockedFolder;  // the preference folder exists but cannot take the file
        const char* message; // what the standard error must hold once
    };
    const Case cases[] = {
        {"read-only preference folder", true, "Cannot save the preferences and scores in "},
        {"no preference folder can be made", false, "Preferences and scores will not be saved: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data = dir + c.name;
        std::string prefs = data + "/Void Magpie/Void Magpie/";
        if (c.blockedFolder) {
            ASSERT_TRUE(std::filesystem::create_directories(prefs + "arcade.new"));
            ASSERT_EQ(chmod(prefs.c_str(), 0555), 0);
        } else {
            writeBytes(data, "a file where the folder should be"); // makes mkdir fail for root too
        }
        pid_t pid = startGame({"--mute"}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + data}, dir);
        ProgramRun run = quitGame(pid, dir, 60);
        if (c.blockedFolder) chmod(prefs.c_str(), 0755);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string expected = std::string(c.message) + (c.blockedFolder ? prefs + " (" : "");
        EXPECT_EQ(count(run.err, expected), 1u) << run.err;
    }
}
