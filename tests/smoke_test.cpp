// Runs the real program in its smoke mode, headless, as a user or CI would.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

static const char verdict[] = "Rendered title and play; checked keyboard controls, six languages and System mode.\n";

struct Outcome {
    int status;
    std::string out, err;
};

static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class Smoke : public ::testing::Test {
protected:
    fs::path work;

    void SetUp() override {
        work = fs::temp_directory_path() / ("magpie-smoke-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }

    // Runs the game from the work folder with the given arguments (already shell-quoted).
    Outcome game(const std::string& args) {
        std::string binary = std::string(std::getenv("MAGPIE_BUILD_DIR")) + "/void-magpie";
        std::string command = "cd '" + work.string() + "' && '" + binary + "' " + args + " >out.txt 2>err.txt";
        int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(work / "out.txt"), slurp(work / "err.txt")};
    }
};

TEST_F(Smoke, PassesInBothArtModes) {
    for (const char* args : {"--smoke", "--smoke --classic-art"}) {
        Outcome run = game(args);
        EXPECT_EQ(run.status, 0) << args << ": " << run.err;
        EXPECT_EQ(run.out, verdict) << args;
        EXPECT_EQ(run.err, "") << args;
    }
}

TEST_F(Smoke, WritesFourCapturesAtDoubleSize) {
    fs::create_directories(work / "out");
    Outcome run = game("--smoke out/shot");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"title", "game", "hall", "options-gray"}) {
        fs::path file = work / "out" / (std::string("shot-") + name + ".bmp");
        SDL_Surface* image = SDL_LoadBMP(file.c_str());
        ASSERT_NE(image, nullptr) << file;
        EXPECT_EQ(image->w, 1024);
        EXPECT_EQ(image->h, 768);
        SDL_FreeSurface(image);
    }
}

TEST_F(Smoke, PrefixEndingInSeparatorGivesDashNames) {
    fs::create_directories(work / "out");
    ASSERT_EQ(game("--smoke out/ --classic-art").status, 0);
    for (const char* name : {"-title.bmp", "-game.bmp", "-hall.bmp", "-options-gray.bmp"})
        EXPECT_TRUE(fs::exists(work / "out" / name)) << name;
}

// The self-test works in a folder of its own inside the one given, with or without a trailing
// separator, and leaves the given folder as it found it, a player's "arcade.txt" in it included.
TEST_F(Smoke, PreferencesSelfTestLeavesItsFolderAsItWas) {
    const std::string players = "VM3 0 0 1 2 4 5 6 4\n9 9 MINE\n";
    for (const char* folder : {"prefs/", "prefs", "held/"}) {
        SCOPED_TRACE(folder);
        fs::path given = work / fs::path(folder).parent_path() / fs::path(folder).filename();
        fs::create_directories(given);
        bool withFile = std::string(folder) == "held/";
        if (withFile) std::ofstream(given / "arcade.txt", std::ios::binary) << players;
        Outcome run = game(std::string("--smoke --prefs-test=") + folder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, verdict);
        EXPECT_EQ(run.err, "");
        if (withFile) {
            EXPECT_EQ(slurp(given / "arcade.txt"), players);
            fs::remove(given / "arcade.txt");
        }
        EXPECT_TRUE(fs::is_empty(given));
        EXPECT_FALSE(fs::exists(work / "prefsarcade.txt"));
    }
}

// Where the smoke run cannot write, it fails with one line that says what and why, never "passed".
TEST_F(Smoke, FoldersItCannotUseFailWithOneClearLine) {
    std::ofstream(work / "afile") << "not a folder";
    fs::create_directories(work / "readonly");
    fs::permissions(work / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* args;
        const char* said;
        bool unlessRoot = false; // root writes into a read-only folder
    };
    const Case cases[] = {
        {"--smoke missing/shot", "Cannot write the capture missing/shot-title.bmp (No such file or directory).\n"},
        {"--smoke afile/shot", "Cannot write the capture afile/shot-title.bmp (Not a directory).\n"},
        {"--smoke readonly/shot", "Cannot write the capture readonly/shot-title.bmp (Permission denied).\n", true},
        {"--smoke --prefs-test=missing/folder/",
         "Cannot use the preferences test folder missing/folder/ (No such file or directory).\n"},
        {"--smoke --prefs-test=afile", "Cannot use the preferences test folder afile (Not a directory).\n"},
        {"--smoke --prefs-test=readonly", "Cannot use the preferences test folder readonly (Permission denied).\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        if (c.unlessRoot && geteuid() == 0) continue;
        Outcome run = game(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.said);
    }
    fs::permissions(work / "readonly", fs::perms::owner_all);
}

// The English classic hall of fame shows the picture alone; other languages draw the classic
// title box (50, 25, 60) at (70, 24, 372, 60) over it. Captures are at double size.
static bool hallBoxDrawn(const fs::path& capture) {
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
    ASSERT_EQ(game("--smoke shot --classic-art --language=fr --language=en").status, 0);
    EXPECT_FALSE(hallBoxDrawn(work / "shot-hall.bmp"));
    ASSERT_EQ(game("--smoke shot --classic-art --language=de --language=fr").status, 0);
    EXPECT_TRUE(hallBoxDrawn(work / "shot-hall.bmp"));
}
