#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/file.h"
#include "support/tempdir.h"

using FileTest = TempDirTest;

static std::string joined(const char* folder, const char* name) {
    char* path = filePath(folder, name);
    std::string result = path ? path : "(none)";
    std::free(path);
    return result;
}

TEST(FilePath, JoinsWithoutSeparator) {
    EXPECT_EQ(joined(nullptr, "arcade.txt"), "arcade.txt");
    EXPECT_EQ(joined("", "arcade.txt"), "arcade.txt");
    EXPECT_EQ(joined("/home/p/.local/share/Void Magpie/", "arcade.txt"),
              "/home/p/.local/share/Void Magpie/arcade.txt");
    EXPECT_EQ(joined("C:\\Users\\\xC3\x89lise\\", "a"), "C:\\Users\\\xC3\x89lise\\a");
}

TEST(FileAccess, AbsentArgumentsFailQuietly) {
    EXPECT_EQ(fileOpen(nullptr, "r"), nullptr);
    EXPECT_EQ(fileOpen("arcade.txt", nullptr), nullptr);
    EXPECT_EQ(fileOpenGzip(nullptr), nullptr);
    EXPECT_FALSE(fileReplace(nullptr, "arcade.txt"));
    EXPECT_FALSE(fileReplace("arcade.new", nullptr));
    EXPECT_FALSE(fileCommit(nullptr));
    fileRemove(nullptr);
}

// A folder named with a letter beyond ASCII: every operation reaches the file under exactly that name.
TEST_F(FileTest, NonAsciiFolderOpensReplacesAndRemovesTheRightFiles) {
    std::string folder = path("\xC3\x89lan/");
    ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::u8path(folder)));
    std::string target = folder + "arcade.txt", temporary = folder + "arcade.new";
    writeBytes(target, "old\n");

    FILE* file = fileOpen(temporary.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("new\n", file);
    EXPECT_TRUE(fileCommit(file));
    EXPECT_TRUE(fileReplace(temporary.c_str(), target.c_str()));
    EXPECT_EQ(readBytes(target), "new\n");
    EXPECT_FALSE(fileExists(temporary));

    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(dir))) {
        EXPECT_EQ(entry.path().filename().u8string(), "\xC3\x89lan");
        entries++;
    }
    EXPECT_EQ(entries, 1);

    file = fileOpen(target.c_str(), "r");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    std::string packed = folder + "pack.gz";
#ifdef _WIN32
    gzFile gzip = gzopen_w(std::filesystem::u8path(packed).c_str(), "wb"); // gzopen reads the ANSI code page
#else
    gzFile gzip = gzopen(packed.c_str(), "wb");
#endif
    ASSERT_NE(gzip, nullptr);
    gzputs(gzip, "CT02");
    gzclose(gzip);
    gzip = fileOpenGzip(packed.c_str());
    ASSERT_NE(gzip, nullptr);
    char magic[5] = {};
    EXPECT_EQ(gzread(gzip, magic, 4), 4);
    EXPECT_STREQ(magic, "CT02");
    gzclose(gzip);

    fileRemove(target.c_str());
    EXPECT_FALSE(fileExists(target));
    EXPECT_TRUE(fileExists(packed));
}

#ifndef _WIN32
// Malformed UTF-8 is refused before the file system is asked, even when a file of that byte name exists;
// well-formed names beyond ASCII pass. Only POSIX file systems can hold such byte names.
TEST_F(FileTest, MalformedUtf8PathsAreRefusedUntouched) {
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {
        {"\x80", false},             // stray continuation byte
        {"\xC0\xAF", false},         // overlong "/"
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xE2\x82", false},         // cut short
        {"\xC3\x89", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x90\xA6", true},
    };
    std::string good = path("good.txt");
    for (const Case& c : cases) {
        std::string name = path(std::string("x") + c.bytes + ".txt");
        SCOPED_TRACE(name);
        writeBytes(name, "kept");
        writeBytes(good, "good");

        FILE* file = fileOpen(name.c_str(), "r");
        EXPECT_EQ(file != nullptr, c.valid);
        if (file) std::fclose(file);
        gzFile gzip = fileOpenGzip(name.c_str());
        EXPECT_EQ(gzip != nullptr, c.valid);
        if (gzip) gzclose(gzip);
        if (c.valid) continue;

        EXPECT_EQ(fileOpen(name.c_str(), "w"), nullptr);
        EXPECT_FALSE(fileReplace(name.c_str(), good.c_str()));
        EXPECT_FALSE(fileReplace(good.c_str(), name.c_str()));
        fileRemove(name.c_str());
        EXPECT_EQ(readBytes(name), "kept");
        EXPECT_EQ(readBytes(good), "good");
    }
    std::string missing = path("new\x80.txt");
    EXPECT_EQ(fileOpen(missing.c_str(), "w"), nullptr);
    EXPECT_FALSE(fileExists(missing));
}
#endif

TEST_F(FileTest, ReplaceNeedsTheSourceAndKeepsTheTargetOtherwise) {
    std::string from = path("a.new"), to = path("a.txt");
    writeBytes(to, "old");
    EXPECT_FALSE(fileReplace(from.c_str(), to.c_str()));
    EXPECT_EQ(readBytes(to), "old");

    writeBytes(from, "new");
    EXPECT_TRUE(fileReplace(from.c_str(), to.c_str()));
    EXPECT_EQ(readBytes(to), "new");
    EXPECT_FALSE(fileExists(from));

    fileRemove(from.c_str()); // already gone: nothing happens
    EXPECT_EQ(readBytes(to), "new");
}

// A bare name lives in the working folder, and that is the folder that must reach the disk.
TEST_F(FileTest, ReplaceOfBareNamesUsesTheWorkingFolder) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::u8path(dir));
    writeBytes("a.new", "new");
    bool replaced = fileReplace("a.new", "a.txt");
    std::filesystem::current_path(before);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(readBytes(path("a.txt")), "new");
}
