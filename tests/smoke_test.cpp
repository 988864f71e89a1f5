// Runs the real program in its smoke mode, headless, as a user or CI would.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/program.h"
#include "support/tempdir.h"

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

TEST_F(Smoke, PreferencesSelfTestLeavesItsFolderEmpty) {
    makeFolder("prefs");
    ProgramRun run = game({"--smoke", "--prefs-test=prefs/"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, verdict);
    EXPECT_EQ(rmdir(path("prefs").c_str()), 0) << "the folder is left with something in it";
}

TEST_F(Smoke, UnwritablePreferencesFolderFails) {
    ProgramRun run = game({"--smoke", "--prefs-test=missing/folder/"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Language integration test failed.\n");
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
