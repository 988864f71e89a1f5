// Where the packs are looked for: the player's data folder first, then the built-in places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/build_info.h"
#include "shell/locate.h"
#include "shell/options.h"
#include "support/fixture.h"

// Turns packPath's result into a string and frees it, since the path belongs to the caller. A null
// path reads as (none), which the tables below use for a place that does not exist.
static std::string placePath(const char* base, int place, const char* name) {
    char* path = packPath(base, place, name);
    std::string text = path ? path : "(none)";
    std::free(path);
    return text;
}

class DataFolder : public StateTest {
protected:
    // Unset here so that the variable cannot reach a later test in the same process.
    void TearDown() override {
        unsetenv("VOID_MAGPIE_DATA");
        StateTest::TearDown();
    }
};

TEST_F(DataFolder, TheOptionWinsOverTheEnvironmentAndEmptyMeansNone) {
    struct Case {
        const char* option;
        const char* environment;
        const char* chosen;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"packs", nullptr, "packs"},
        {nullptr, "/opt/magpie", "/opt/magpie"},
        {"packs", "/opt/magpie", "packs"},
        {"", "/opt/magpie", "/opt/magpie"},
        {"", "", nullptr},
        {"~/$HOME/*", nullptr, "~/$HOME/*"}, // taken as written, never expanded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option ? c.option : "(no option)") + " / " + (c.environment ? c.environment : "(unset)"));
        // Set or cleared for each case, since the one before may have left a value.
        if (c.environment) setenv("VOID_MAGPIE_DATA", c.environment, 1);
        else unsetenv("VOID_MAGPIE_DATA");
        chooseDataFolder(c.option);
        // Compares the text, not the pointers, and takes two nulls as equal, which the first case
        // needs.
        EXPECT_STREQ(a.dataFolder, c.chosen);
    }
}

TEST_F(DataFolder, IsTheFirstPlaceWithOneSeparator) {
    struct Case {
        const char* folder;
        const char* first;
    };
    // A separator is added where the folder lacks one, so packs and packs/ give the same path.
    // Both in /a b/c// are kept, as nothing is tidied.
    const Case cases[] = {
        {nullptr, "(none)"},
        {"packs", "packs/void-magpie.dat"},
        {"packs/", "packs/void-magpie.dat"},
        {"/a b/c//", "/a b/c//void-magpie.dat"},
        {"/", "/void-magpie.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder ? c.folder : "(none)");
        a.dataFolder = c.folder;
        EXPECT_EQ(placePath("/game/bin/", 0, "void-magpie.dat"), c.first);
        // The built-in places follow, unchanged.
        EXPECT_EQ(placePath("/game/bin/", 1, "void-magpie.dat"), "/game/bin/void-magpie.dat");
        EXPECT_EQ(placePath("/game/bin/", 2, "void-magpie.dat"), std::string("/game/bin/") + MAGPIE_DATA_FROM_BIN + "void-magpie.dat");
        EXPECT_EQ(placePath("/game/bin/", 3, "void-magpie.dat"), "assets/void-magpie.dat");
        // Place 2 is built on the program's folder, so without a base there is no path.
        EXPECT_EQ(placePath(nullptr, 2, "void-magpie.dat"), "(none)");
    }
}

TEST(DataFolderOption, IsReadInEitherMode) {
    for (std::vector<const char*> args : {std::vector<const char*>{"void-magpie", "--mute", "--data-dir=my packs/"},
                                          std::vector<const char*>{"void-magpie", "--smoke", "--data-dir=my packs/"}}) {
        int argc = static_cast<int>(args.size());
        // The array points to string literals, so nothing may write through argv.
        char** argv = const_cast<char**>(args.data());
        EXPECT_STREQ(parseOptions(argc, argv).dataFolder, "my packs/") << args[1];
        // A result of argc means that the search from index 1 met no unknown option.
        EXPECT_EQ(nextUnknownOption(argc, argv, 1), argc) << args[1];
    }
    std::vector<const char*> bare = {"void-magpie", "--data-dir", "packs"};
    // Without the equals sign --data-dir itself is unknown, so the search stops at index 1, before
    // packs.
    EXPECT_EQ(nextUnknownOption(3, const_cast<char**>(bare.data()), 1), 1) << "the folder goes after an equals sign";
}
