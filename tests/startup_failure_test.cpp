// The real program with a preloaded library that makes start-up go wrong on purpose: a texture that
// cannot be made while the reading thread is ahead or waiting, and a signal while the main thread
// waits for the reading. Each must end within seconds, as a failure the player is told of, or as
// the quit that was asked for; the hang guard kills what does not.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/tempdir.h"

namespace {

// The pack's first words, its path and why: the shim refuses the textures.
std::string failureLine(const char* firstWords, const char* pack) {
    return std::string(firstWords) + " " + std::getenv("MAGPIE_BUILD_DIR") + "/" + pack +
           ": its textures could not be made (texture refused on purpose).\n";
}

const int hangGuard = 30; // seconds; a start-up that ends takes a small part of that even under sanitizers
const int quitGuard = 10; // seconds from a signal to the exit: what ends at once ends well within it

class StartupFailure : public TempDirTest {
protected:
    // The preload, and sanitizer options that let it come first (it has no sanitizer runtime).
    std::vector<std::string> shim(std::vector<std::string> env) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back("LD_PRELOAD=" MAGPIE_STARTUP_SHIM);
        env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
        return env;
    }
};

} // namespace

TEST_F(StartupFailure, ATextureThatCannotBeMadeEndsTheStartUpWithItsPacksLine) {
    struct Case {
        const char* name;
        const char* arguments;
        const char* failFrom; // the first texture refused
        const char* firstWords;
        const char* pack;
    };
    // The remastered pack gives over two hundred images, which the reader reads ahead of the
    // textures; with a slowed reader the main thread waits for each one instead.
    const Case cases[] = {
        {"remastered, the first texture", "", "1", "Cannot read the Void Magpie remastered artwork.", "cartoon.dat.gz"},
        {"remastered, a texture in the middle", "", "120", "Cannot read the Void Magpie remastered artwork.", "cartoon.dat.gz"},
        {"remastered, the last texture", "", "221", "Cannot read the Void Magpie remastered artwork.", "cartoon.dat.gz"},
        {"classic art, a texture in the middle", "--classic-art", "100", "Cannot read Void Magpie resources.", "void-magpie.dat"},
    };
    for (const char* delay : {"0", "2"})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", reads delayed " << delay << " ms");
            std::vector<std::string> args = {"--smoke"};
            if (*c.arguments) args.push_back(c.arguments);
            ProgramRun run = runGame(args,
                                     shim({std::string("MAGPIE_SHIM_TEXTURES=") + c.failFrom,
                                           std::string("MAGPIE_SHIM_READ_DELAY=") + delay}),
                                     dir, hangGuard);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, failureLine(c.firstWords, c.pack));
        }
}

// Start-up locks no texture: a renderer that cannot lock one changes nothing.
TEST_F(StartupFailure, TexturesThatCannotBeLockedDoNotMatter) {
    ProgramRun run = runGame({"--smoke"}, shim({"MAGPIE_SHIM_LOCK=1"}), dir, hangGuard);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("Cannot read"), std::string::npos) << run.err;
}

// SDL turns SIGTERM and SIGINT into a request to quit, which only a main thread that looks for it
// sees: the start-up ends at once, silently, as a quit does.
TEST_F(StartupFailure, ASignalWhileThePacksAreReadEndsTheGame) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::string marker = path("renderer-made");
        std::remove(marker.c_str());
        // Slowed to most of a minute for the whole pack, longer than the guard below.
        pid_t game = startGame({"--smoke"}, shim({"MAGPIE_SHIM_READ_DELAY=100", "MAGPIE_SHIM_RENDERER=" + marker}), dir);
        for (int waited = 0; waited < hangGuard * 10 && !fileExists(marker); waited++) usleep(100000);
        ASSERT_TRUE(fileExists(marker)) << "the renderer never came";
        usleep(300000); // into the waits for the slowed reading
        kill(game, signal);
        ProgramRun run = finishGame(game, dir, quitGuard);
        EXPECT_EQ(run.status, 0) << "ended by the hang guard or by the signal itself";
        EXPECT_EQ(run.err, "");
    }
}
