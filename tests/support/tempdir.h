// A fresh, empty folder for tests that go through real files; it goes with everything in it afterwards.
#pragma once
#include <string>

#include "support/fixture.h"

// A new empty folder in the temporary folder, its path without a final '/'; empty when none can be made.
std::string newTempFolder();
// Removes the folder and everything in it, quietly.
void removeTempFolder(const std::string& folder);

class TempDirTest : public StateTest {
protected:
    std::string dir; // absolute, ending in '/'
    void SetUp() override;
    void TearDown() override;
    // dir + name
    std::string path(const std::string& name) const { return dir + name; }
};

// The temporary folder as the game's preference folder, where it reads and saves its files.
class PrefFolderTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The whole file as bytes; empty when it cannot be read.
std::string readBytes(const std::string& path);
// Replaces the file with these bytes, bypassing the game's own file access.
void writeBytes(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
