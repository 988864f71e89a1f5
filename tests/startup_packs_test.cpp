// Runs the real program in a folder of its own to check where it looks for its packs
// and how it stops when one is missing or damaged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/build_info.h"
#include "support/packwriter.h"
#include "support/program.h"
#include "support/tempdir.h"

// The first words of each pack's failure line, which scripts match; the file and the reason follow.
static const char* resourcesMessage = "Cannot read Void Magpie resources. ";
static const char* artworkMessage = "Cannot read the Void Magpie remastered artwork. ";

class StartUp : public TempDirTest {
protected:
    std::string folder; // dir without its final '/'

    void SetUp() override {
        TempDirTest::SetUp();
        folder = dir.substr(0, dir.size() - 1);
        // A copy of the program, so that "beside the executable" is this folder.
        namespace fs = std::filesystem;
        fs::path game = builtGame();
        ASSERT_TRUE(fs::copy_file(game, fs::path(folder) / game.filename()));
        ASSERT_TRUE(fs::create_directory(fs::path(folder) / "assets"));
    }

    // Every pack and file put by an earlier case, beside the program and under assets/.
    void clearPacks() {
        namespace fs = std::filesystem;
        for (const fs::path& place : {fs::path(folder), fs::path(folder) / "assets"})
            for (const fs::directory_entry& entry : fs::directory_iterator(place))
                if (entry.is_regular_file() && (place.filename() == "assets" ||
                                                entry.path().filename().string().find(".dat") != std::string::npos))
                    fs::remove(entry.path());
    }

    void put(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(writePackBytes(path(name).c_str(), bytes)); }

    // Runs the program in its folder; returns the exit status and fills the standard error text.
    int run(const std::string& arguments, std::string* errors) {
        std::vector<std::string> args = {"--smoke"};
        if (!arguments.empty()) args.push_back(arguments);
        ProgramRun ran = runGame(args, {}, dir, 120, path("void-magpie"));
        *errors = ran.err;
        return ran.status;
    }
};

TEST_F(StartUp, PackLookUpAndFailures) {
    Bytes classic = classicPack().bytes;
    Bytes cartoon = gzipBytes(cartoonPack().bytes);
    Bytes damaged = classic;
    damaged[0] = 'X';
    Bytes damagedCartoon = gzipBytes(Bytes(cartoon.begin(), cartoon.begin() + 100));
    // Every image reads, and textures are made, before the missing checksum shows.
    Bytes cartoonWithoutTrailer(cartoon.begin(), cartoon.end() - 8);
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const Bytes*>> files;
        const char* arguments;
        const char* message; // the first words of the one line expected, or none when both packs must load
        std::string reason;  // what follows them, up to the full stop
    };
    const std::string beside = folder + "/";
    const Case cases[] = {
        {"no packs at all", {}, "", resourcesMessage,
         "void-magpie.dat: missing (looked for " + beside + "void-magpie.dat, " + beside + MAGPIE_DATA_FROM_BIN +
             "void-magpie.dat, assets/void-magpie.dat)"},
        {"no remastered pack", {{"assets/void-magpie.dat", &classic}}, "", artworkMessage,
         "cartoon.dat.gz: missing (looked for " + beside + "cartoon.dat.gz, " + beside + MAGPIE_DATA_FROM_BIN +
             "cartoon.dat.gz, assets/cartoon.dat.gz)"},
        {"classic art never opens the remastered pack",
         {{"assets/void-magpie.dat", &classic}, {"assets/cartoon.dat.gz", &damagedCartoon}}, "--classic-art", nullptr, ""},
        {"both under assets/", {{"assets/void-magpie.dat", &classic}, {"assets/cartoon.dat.gz", &cartoon}}, "", nullptr,
         ""},
        {"both beside the program", {{"void-magpie.dat", &classic}, {"cartoon.dat.gz", &cartoon}}, "", nullptr, ""},
        {"a damaged pack beside the program wins over a good one under assets/",
         {{"void-magpie.dat", &damaged}, {"assets/void-magpie.dat", &classic}}, "--classic-art", resourcesMessage,
         beside + "void-magpie.dat: damaged at the magic (not a resource pack)"},
        {"a damaged remastered pack", {{"void-magpie.dat", &classic}, {"cartoon.dat.gz", &damagedCartoon}}, "",
         artworkMessage, beside + "cartoon.dat.gz: damaged at the magic (not a remastered pack)"},
        {"a remastered pack that fails only at its end",
         {{"void-magpie.dat", &classic}, {"cartoon.dat.gz", &cartoonWithoutTrailer}}, "", artworkMessage,
         beside + "cartoon.dat.gz: damaged at the end (gzip trailer cut or damaged)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPacks();
        for (const auto& file : c.files) put(file.first, *file.second);
        std::string errors;
        int status = run(c.arguments, &errors);
        if (c.message) {
            EXPECT_EQ(errors, c.message + c.reason + ".\n");
            EXPECT_EQ(status, 1);
        } else {
            // What the smoke test says after loading belongs to other checks; no pack may complain.
            EXPECT_EQ(errors.find(resourcesMessage), std::string::npos) << errors;
            EXPECT_EQ(errors.find(artworkMessage), std::string::npos) << errors;
        }
    }
}
