// What the command line answers: the usage, the version, unknown options, and a start without a
// display, the last ones through the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/build_info.h"
#include "shell/display.h"
#include "shell/options.h"
#include "support/program.h"
#include "support/tempdir.h"
#include "text/catalog.h"

static std::vector<char*> argv(std::vector<const char*> args) {
    args.insert(args.begin(), "void-magpie");
    std::vector<char*> out;
    for (const char* arg : args) out.push_back(const_cast<char*>(arg));
    return out;
}

TEST(CommandLine, UnknownOptionsHelpAndVersionPerMode) {
    struct Case {
        std::vector<const char*> args;
        std::vector<int> unknown; // indices into argv
        bool help, version;
    };
    const Case cases[] = {
        {{}, {}, false, false},
        {{"--mute", "--classic-art", "--fullscreen"}, {}, false, false},
        {{"--help"}, {}, true, false},
        {{"-h", "--version"}, {}, true, true},
        {{"--version", "--turbo"}, {2}, false, true},
        {{"--MUTE", "mute", "-"}, {1, 2, 3}, false, false},
        // Smoke-only options mean nothing after an interactive start.
        {{"--mute", "--smoke", "--language=fr", "--prefs-test=/tmp/"}, {2, 3, 4}, false, false},
        {{"--smoke", "shots/run", "--classic-art", "--mute", "--language=fr", "--prefs-test=/x/"}, {}, false, false},
        // A replay option takes the next argument as its file, whatever it looks like.
        {{"--replay", "--mute", "--verify-replay", "run.vmr"}, {}, false, false},
        {{"--smoke", "--replay", "x.vmr"}, {2, 3}, false, false},
        {{"--mute", "--replay"}, {2}, false, false},
        // Only the third argument can be the capture prefix.
        {{"--smoke", "--bogus", "extra", "--help"}, {2, 3}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<char*> v = argv(c.args);
        int argc = static_cast<int>(v.size());
        SCOPED_TRACE(c.args.empty() ? "(none)" : std::string(c.args[0]) + " ... (" + std::to_string(argc - 1) + ")");
        std::vector<int> unknown;
        for (int i = nextUnknownOption(argc, v.data(), 1); i < argc; i = nextUnknownOption(argc, v.data(), i + 1))
            unknown.push_back(i);
        EXPECT_EQ(unknown, c.unknown);
        Options o = parseOptions(argc, v.data());
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.version, c.version);
    }
}

TEST(CommandLine, OnlyAnUnaskedInvisibleDriverMeansNoDisplay) {
    struct Case {
        const char* driver;
        const char* requested;
        bool missing;
    };
    const Case cases[] = {
        {"offscreen", nullptr, true}, {"dummy", "", true},        {"x11", nullptr, false},
        {"wayland", nullptr, false},  {"offscreen", "offscreen", false}, {"dummy", "dummy", false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + " / " + (c.requested ? c.requested : "(unset)"));
        EXPECT_EQ(displayMissing(c.driver, c.requested), c.missing);
    }
    // Before SDL starts: only an environment that names no display and asks for no driver.
    EXPECT_TRUE(displayUnnamed(nullptr, "", nullptr));
    EXPECT_FALSE(displayUnnamed(nullptr, ":0", nullptr));
    EXPECT_FALSE(displayUnnamed("", nullptr, "wayland-0"));
    EXPECT_FALSE(displayUnnamed("kmsdrm", nullptr, nullptr));
}

// The title's release line is a catalog text of its own in every language; it must follow the
// project's one version number.
TEST(CommandLine, TitleReleaseLineShowsTheProjectVersion) {
    const std::string ending = std::string(" ") + MAGPIE_VERSION;
    for (int32_t language = 1; language <= LanguageCount; language++) {
        std::string line = message(language, 5);
        ASSERT_GE(line.size(), ending.size()) << line;
        EXPECT_EQ(line.substr(line.size() - ending.size()), ending) << "language " << language;
    }
}

class RealProgram : public TempDirTest {
protected:
    // No display of any kind, so that a game that started by mistake would stop at once.
    std::vector<std::string> headless() const {
        return {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir + "data"};
    }
};

TEST_F(RealProgram, AnswersHelpAndVersionWithoutStarting) {
    ProgramRun version = runGame({"--version"}, headless(), dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("Void Magpie ") + MAGPIE_VERSION + "\n");
    EXPECT_EQ(version.err, "");
    ProgramRun unknown = runGame({"--frobnicate", "--version"}, headless(), dir);
    EXPECT_EQ(unknown.out, version.out);
    EXPECT_EQ(unknown.err, "void-magpie: ignoring unknown option \"--frobnicate\" (see --help)\n");
    for (const char* option : {"--help", "-h"}) {
        ProgramRun help = runGame({"--mute", option}, headless(), dir);
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.err, "") << option;
        for (const char* part : {"--mute", "--classic-art", "--smoke", "--version", "--data-dir=FOLDER", "VOID_MAGPIE_DATA", "Controls:", "Escape",
                                 "arcade.txt", "Void Magpie/Void Magpie/", "/../share/void-magpie/\n", "  assets/\n"})
            EXPECT_NE(help.out.find(part), std::string::npos) << option << " lacks " << part << ":\n" << help.out;
    }
}

TEST_F(RealProgram, NamesUnknownOptionsAndGoesOn) {
    ProgramRun smoke = runGame({"--smoke", "--bogus", "--classic-art"}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, dir);
    EXPECT_EQ(smoke.status, 0) << smoke.err;
    EXPECT_EQ(smoke.out, "Rendered title and play; checked keyboard controls, six languages and System mode.\n");
    EXPECT_EQ(smoke.err, "void-magpie: ignoring unknown option \"--bogus\" (see --help)\n");
}

// A damaged pack in the chosen folder shows that it was read before the good one beside the game; a
// chosen folder without the pack falls through to the built-in places.
TEST_F(RealProgram, ReadsTheChosenDataFolderFirst) {
    writeBytes(path("void-magpie.dat"), "XXXX");
    struct Case {
        std::vector<std::string> args;
        const char* environment;
        bool read;
    };
    const Case cases[] = {
        {{"--data-dir=" + dir}, nullptr, false},
        {{}, "VOID_MAGPIE_DATA=", false},
        {{"--data-dir=" + dir + "nothing-here"}, "VOID_MAGPIE_DATA=", true},
        {{"--data-dir="}, nullptr, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--smoke", "--classic-art"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VOID_MAGPIE_DATA"};
        if (c.environment) env.push_back(c.environment + dir);
        SCOPED_TRACE(args.back() + (c.environment ? " with the environment variable" : ""));
        ProgramRun run = runGame(args, env, dir);
        EXPECT_EQ(run.status, c.read ? 0 : 1) << run.err;
        EXPECT_EQ(run.err.find("Cannot read") != std::string::npos, !c.read) << run.err;
    }
}

TEST_F(RealProgram, WithoutADisplayItSaysSoAndStops) {
    ProgramRun run = runGame({"--mute", "--turbo"}, headless(), dir, 60);
    EXPECT_EQ(run.status, 1);
    // Nothing of SDL's own comes first: the display is looked for before SDL is.
    EXPECT_EQ(run.err, "void-magpie: ignoring unknown option \"--turbo\" (see --help)\n"
                       "No display found: Void Magpie needs a graphical session (X11 or Wayland).\n");
    EXPECT_FALSE(fileExists(dir + "data")) << "nothing is made before the display is known";
}
