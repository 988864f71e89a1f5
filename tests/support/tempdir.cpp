#include "support/tempdir.h"

#include "core/state.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#ifdef _WIN32
// Windows has no mkdtemp: a random name in the user's temporary folder, taken if it is new.
std::string newTempFolder() {
    std::random_device seed;
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int tries = 0; tries < 100; tries++) {
        std::filesystem::path folder = base / ("magpie-" + std::to_string(seed()));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) return folder.u8string();
    }
    return "";
}
#else
std::string newTempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/magpie-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : "";
}
#endif

// Paths are UTF-8, which Windows' fopen would read in the ANSI code page.
static FILE* openBytes(const std::string& path, const char* mode) {
#ifdef _WIN32
    std::wstring wide(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(std::filesystem::u8path(path).c_str(), wide.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

void TempDirTest::SetUp() {
    StateTest::SetUp();
    std::string folder = newTempFolder();
    ASSERT_FALSE(folder.empty());
    dir = folder + "/";
}

void removeTempFolder(const std::string& folder) {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(std::filesystem::u8path(folder), ignored);
}

void TempDirTest::TearDown() {
    removeTempFolder(dir);
    StateTest::TearDown();
}

std::string readBytes(const std::string& path) {
    std::string bytes;
    FILE* file = openBytes(path, "rb");
    if (!file) return bytes;
    char buffer[4096];
    size_t got;
    // Capped, so a file that went wrong as a link to a device cannot hang the test.
    while (bytes.size() < (1u << 20) && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    FILE* file = openBytes(path, "wb");
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    ASSERT_EQ(std::fclose(file), 0);
}

// Like lstat: a link counts, whether or not it leads anywhere.
bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::u8path(path), ignored));
}

void PrefFolderTest::SetUp() {
    TempDirTest::SetUp();
    a.prefPath = dir.data();
}

void PrefFolderTest::TearDown() {
    a.prefPath = nullptr;
    TempDirTest::TearDown();
}
