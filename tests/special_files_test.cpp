// A FIFO or a folder where the game expects one of the files it reads: the real program refuses it
// at once, with one line naming it, and never waits on it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/packwriter.h"
#include "support/program.h"
#include "support/tempdir.h"

// A copy of the program in the folder, so that "beside the executable" is the folder, with small
// packs beside it.
class SpecialFiles : public TempDirTest {
protected:
    std::string build;

    void SetUp() override {
        TempDirTest::SetUp();
        const char* built = std::getenv("MAGPIE_BUILD_DIR");
        ASSERT_NE(built, nullptr);
        build = built;
        std::filesystem::copy_file(build + "/void-magpie", dir + "void-magpie");
        // startGame runs the program of this folder.
        setenv("MAGPIE_BUILD_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        setenv("MAGPIE_BUILD_DIR", build.c_str(), 1);
        TempDirTest::TearDown();
    }
};

// Everything the last case left beside the program: packs, files, folders and FIFOs, but the program.
static void clearBesideTheProgram(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "void-magpie") std::filesystem::remove_all(entry.path());
}

TEST_F(SpecialFiles, AreRefusedWithOneLineAndNeverWaitedOn) {
    enum Kind { Fifo, Folder };
    struct Case {
        const char* name; // in the folder
        Kind kind;
        bool smoke;          // else an ordinary run, quit as a desktop would
        int status;          // the exit status
        const char* message; // the line's first words; the name and the reason follow
    };
    const char* resources = "Cannot read Void Magpie resources. ";
    const char* artwork = "Cannot read the Void Magpie remastered artwork. ";
    const Case cases[] = {
        {"void-magpie.dat", Fifo, true, 1, resources},
        {"void-magpie.dat", Folder, true, 1, resources},
        {"cartoon.dat.gz", Fifo, true, 1, artwork},
        {"cartoon.dat.gz", Folder, true, 1, artwork},
        {"void-magpie-icon.bmp", Fifo, true, 0, "The window icon is not used: "},
        {"gamecontrollerdb.txt", Fifo, false, 0, "The controller mappings file is not used: "},
        {"gamecontrollerdb.txt", Folder, false, 0, "The controller mappings file is not used: "},
        {"data/Void Magpie/Void Magpie/arcade.txt", Fifo, false, 0, nullptr}, // what is said belongs to the settings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.kind == Fifo ? " as a FIFO" : " as a folder"));
        clearBesideTheProgram(dir);
        ASSERT_TRUE(writePackBytes(path("void-magpie.dat").c_str(), classicPack().bytes));
        ASSERT_TRUE(writePackBytes(path("cartoon.dat.gz").c_str(), gzipBytes(cartoonPack().bytes)));
        std::filesystem::create_directories(dir + "data/Void Magpie/Void Magpie");
        std::string file = path(c.name);
        std::remove(file.c_str());
        ASSERT_EQ(c.kind == Fifo ? mkfifo(file.c_str(), 0644) : mkdir(file.c_str(), 0755), 0);
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir + "data"};
        ProgramRun run = c.smoke ? runGame({"--smoke"}, env, dir, 60) : quitGame(startGame({"--mute"}, env, dir), dir, 60);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (!c.message) continue;
        std::string line = c.message + file + ": not a regular file.\n";
        // A pack's refusal is all that is said; the others are one line among what the run says.
        if (c.status == 1) {
            EXPECT_EQ(run.err, line);
        } else {
            EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
        }
    }
}
