// Runs the real program in its smoke mode, headless, as a user or CI would.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

static const char verdict[] = "Rendered title and play; checked keyboard controls, six languages and System mode.\n";

class Smoke : public TempDirTest {
protected:
    // Runs the game from the test's folder, with the environment the suite gives it.
    ProgramRun game(const std::vector<std::string>& args) { return runGame(args, {}, dir); }
    void makeFolder(const std::string& name) { ASSERT_EQ(mkdir(path(name).c_str(), 0700), 0) << name; }
};

TEST_F(Smoke, PassesInBothArtModes) {
    for (bool classic : {false, true}) {
        ProgramRun run = classic ? game({"--smoke", "--classic-art"}) : game({"--smoke"});
        EXPECT_EQ(run.status, 0) << classic << ": " << run.err;
        EXPECT_EQ(run.out, verdict) << classic;
        EXPECT_EQ(run.err, "") << classic;
    }
}

TEST_F(Smoke, WritesFourCapturesAtDoubleSize) {
    makeFolder("out");
    ProgramRun run = game({"--smoke", "out/shot"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"title", "game", "hall", "options-gray"}) {
        std::string file = path("out/shot-") + name + ".bmp";
        SDL_Surface* image = SDL_LoadBMP(file.c_str());
        ASSERT_NE(image, nullptr) << file;
        EXPECT_EQ(image->w, 1024);
        EXPECT_EQ(image->h, 768);
        SDL_FreeSurface(image);
    }
}

TEST_F(Smoke, PrefixEndingInSeparatorGivesDashNames) {
    makeFolder("out");
    ASSERT_EQ(game({"--smoke", "out/", "--classic-art"}).status, 0);
    for (const char* name : {"-title.bmp", "-game.bmp", "-hall.bmp", "-options-gray.bmp"})
        EXPECT_TRUE(fileExists(path("out/") + name)) << name;
}

// The self-test works in a folder of its own inside the one given, with or without a trailing
// separator, and leaves the given folder as it found it, a player's "arcade.txt" in it included.
TEST_F(Smoke, PreferencesSelfTestLeavesItsFolderAsItWas) {
    const std::string players = "VM3 0 0 1 2 4 5 6 4\n9 9 MINE\n";
    for (const char* folder : {"prefs/", "prefs", "held/"}) {
        SCOPED_TRACE(folder);
        fs::path given = fs::path(dir) / fs::path(folder).parent_path() / fs::path(folder).filename();
        fs::create_directories(given);
        bool withFile = std::string(folder) == "held/";
        if (withFile) writeBytes((given / "arcade.txt").string(), players);
        ProgramRun run = game({"--smoke", std::string("--prefs-test=") + folder});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, verdict);
        EXPECT_EQ(run.err, "");
        if (withFile) {
            EXPECT_EQ(readBytes((given / "arcade.txt").string()), players);
            fs::remove(given / "arcade.txt");
        }
        EXPECT_TRUE(fs::is_empty(given));
        EXPECT_FALSE(fileExists(path("prefsarcade.txt")));
    }
}

// Where the smoke run cannot write, it fails with one line that says what and why, never "passed".
TEST_F(Smoke, FoldersItCannotUseFailWithOneClearLine) {
    writeBytes(path("afile"), "not a folder");
    makeFolder("readonly");
    fs::permissions(path("readonly"), fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::vector<std::string> args;
        const char* said;
        bool unlessRoot = false; // root writes into a read-only folder
    };
    const Case cases[] = {
        {{"--smoke", "missing/shot"}, "Cannot write the capture missing/shot-title.bmp (No such file or directory).\n"},
        {{"--smoke", "afile/shot"}, "Cannot write the capture afile/shot-title.bmp (Not a directory).\n"},
        {{"--smoke", "readonly/shot"}, "Cannot write the capture readonly/shot-title.bmp (Permission denied).\n", true},
        {{"--smoke", "--prefs-test=missing/folder/"},
         "Cannot use the preferences test folder missing/folder/ (No such file or directory).\n"},
        {{"--smoke", "--prefs-test=afile"}, "Cannot use the preferences test folder afile (Not a directory).\n"},
        {{"--smoke", "--prefs-test=readonly"}, "Cannot use the preferences test folder readonly (Permission denied).\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        if (c.unlessRoot && geteuid() == 0) continue;
        ProgramRun run = game(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.said);
    }
    fs::permissions(path("readonly"), fs::perms::owner_all);
}

// The English classic hall of fame shows the picture alone; other languages draw the classic
// title box (50, 25, 60) at (70, 24, 372, 60) over it. Captures are at double size.
static bool hallBoxDrawn(const std::string& capture) {
    SDL_Surface* image = SDL_LoadBMP(capture.c_str());
    if (!image) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(image);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 2 * 25 * rgba->pitch + 2 * 80 * 4;
    bool box = p[0] == 50 && p[1] == 25 && p[2] == 60;
    SDL_FreeSurface(rgba);
    return box;
}

TEST_F(Smoke, LastLanguageOptionWins) {
    ASSERT_EQ(game({"--smoke", "shot", "--classic-art", "--language=fr", "--language=en"}).status, 0);
    EXPECT_FALSE(hallBoxDrawn(path("shot-hall.bmp")));
    ASSERT_EQ(game({"--smoke", "shot", "--classic-art", "--language=de", "--language=fr"}).status, 0);
    EXPECT_TRUE(hallBoxDrawn(path("shot-hall.bmp")));
}
