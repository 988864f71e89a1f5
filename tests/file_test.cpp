#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file.h"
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
    EXPECT_EQ(fileOpenGzip(nullptr, 1 << 20), nullptr);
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
    gzip = fileOpenGzip(packed.c_str(), 1 << 20);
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
        gzFile gzip = fileOpenGzip(name.c_str(), 1 << 20);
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

#ifndef _WIN32 // FIFOs, symbolic links and folder modes are made the POSIX way
// Only a regular file within its reader's bound is opened for reading; anything else is refused at
// once, with the reason, and a FIFO without a writer never makes the open wait.
TEST_F(FileTest, ReadingOpensOnlyRegularFilesOfASaneSize) {
    writeBytes(path("six.txt"), "sixsix");
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("six.txt", path("link").c_str()), 0);
    ASSERT_EQ(symlink("gone.txt", path("dangling").c_str()), 0);
    ASSERT_EQ(symlink("loop", path("loop").c_str()), 0); // cannot be opened, even by root
    struct Case {
        std::string path;
        int64_t mostBytes;
        FileFailure failure;
    };
    const Case cases[] = {
        {path("six.txt"), 6, FileOpened},
        {path("link"), 6, FileOpened},
        {path("six.txt"), 5, FileTooLarge},
        {path("folder"), 6, FileNotRegular},
        {path("fifo"), 6, FileNotRegular},
        {"/dev/null", 6, FileNotRegular},
        {path("gone.txt"), 6, FileMissing},
        {path("dangling"), 6, FileMissing},
        {path("six.txt/inside"), 6, FileMissing},
        {path("loop"), 6, FileUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FileFailure failure = FileOpened;
        FILE* file = fileOpenRegular(c.path.c_str(), "r", c.mostBytes, &failure);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(file != nullptr, c.failure == FileOpened);
        if (file) {
            char text[7] = {};
            EXPECT_EQ(std::fread(text, 1, 6, file), 6u);
            EXPECT_STREQ(text, "sixsix");
            std::fclose(file);
        }
        failure = FileOpened;
        gzFile gzip = fileOpenGzip(c.path.c_str(), c.mostBytes, &failure);
        EXPECT_EQ(failure, c.failure);
        if (gzip) gzclose(gzip);
        // The reading mode of the general open is as careful, without a bound.
        file = fileOpen(c.path.c_str(), "r");
        EXPECT_EQ(file != nullptr, c.failure == FileOpened || c.failure == FileTooLarge);
        if (file) std::fclose(file);
    }
    EXPECT_EQ(fileOpenRegular(path("six.txt").c_str(), "r+", 6), nullptr);
    EXPECT_EQ(fileOpenRegular(path("six.txt").c_str(), "w", 6), nullptr);
    EXPECT_EQ(readBytes(path("six.txt")), "sixsix");
    EXPECT_STREQ(fileFailureText(FileNotRegular), "not a regular file");
}
#endif
