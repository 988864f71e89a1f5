// Preference files a player did not mean the game to meet, and several copies of the game saving into
// one folder: no entry the player made is lost, every refusal is one line, and nothing that could not
// be read is overwritten.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "persist/hall.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "support/child.h"
#include "support/tempdir.h"

namespace {

struct Entry {
    int score, wave;
    std::string name;
    bool operator==(const Entry& o) const { return score == o.score && wave == o.wave && name == o.name; }
};

std::vector<Entry> hallOf(const Settings& s) {
    std::vector<Entry> hall;
    for (const HighScore& e : s.hallOfFame)
        if (e.score) hall.push_back({e.score, e.wave, e.name});
    return hall;
}

std::string describe(const std::vector<Entry>& hall) {
    std::string text;
    for (const Entry& e : hall) text += std::to_string(e.score) + " " + std::to_string(e.wave) + " " + e.name + "; ";
    return text;
}

// Puts a game into the hall as name entry would.
void enter(int score, int wave, const char* name) {
    HighScore entry = {score, wave, {}};
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    int32_t kept = static_cast<int32_t>(hallOf(a.settings).size());
    HighScore* table = a.settings.hallOfFame;
    int32_t at = 0;
    while (at < kept && table[at].score > score) at++;
    if (at == HallEntries) return;
    std::memmove(&table[at + 1], &table[at], sizeof(HighScore) * (HallEntries - 1 - at));
    table[at] = entry;
}

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

const std::string header = "VM3 0 1 0 2 29 27 44 0\n";
const std::string munze = "VM2 1 1 0 0 29 27 44\n1234 5 M\xC3\x9CNZE\n";

// A file of ten thousand entries in no order, and its ten best, equal scores in the file's order.
std::string manyEntries(std::vector<Entry>* best) {
    std::string file = header;
    std::vector<Entry> all;
    for (int i = 0; i < 10000; i++) {
        Entry e = {1 + (i * 7919) % 5003, 1 + i % 9, "P" + std::to_string(i)};
        file += std::to_string(e.score) + " " + std::to_string(e.wave) + " " + e.name + "\n";
        all.push_back(e);
    }
    std::stable_sort(all.begin(), all.end(), [](const Entry& x, const Entry& y) { return x.score > y.score; });
    best->assign(all.begin(), all.begin() + 10);
    return file;
}

class SaveFiles : public PrefFolderTest {
protected:
    void TearDown() override {
        chmod(dir.c_str(), 0700);
        PrefFolderTest::TearDown();
    }
};

// What a run of the game did with a file: the hall it started with and all it said.
struct Played {
    Settings loaded;
    std::string said;
};

// Loads, makes a game of 700 points and saves, as a player would, in a child process: unprivileged
// when asked and running as root, since root reads any file whatever its mode.
Played play(const std::string& dir, bool unprivileged) {
    std::string saidPath = dir + "said.txt";
    int results[2];
    EXPECT_EQ(pipe(results), 0);
    if (unprivileged) chmod(dir.c_str(), 0777);
    pid_t child = fork();
    if (child == 0) {
        close(results[0]);
        if (unprivileged && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        if (!std::freopen(saidPath.c_str(), "w", stderr)) _exit(3);
        loadSettings();
        Settings loaded = a.settings;
        enter(700, 3, "NEW");
        save();
        std::fflush(stderr);
        _exit(write(results[1], &loaded, sizeof loaded) == sizeof loaded ? 0 : 4);
    }
    close(results[1]);
    Played played = {};
    EXPECT_EQ(read(results[0], &played.loaded, sizeof played.loaded), static_cast<ssize_t>(sizeof played.loaded));
    close(results[0]);
    EXPECT_EQ(childEnding(child), "");
    chmod(dir.c_str(), 0700);
    played.said = readBytes(saidPath);
    unlink(saidPath.c_str());
    return played;
}

bool isKind(const std::string& path, mode_t kind) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

} // namespace

TEST_F(SaveFiles, HostileFilesLoseNothingAndAreSaidOnce) {
    std::vector<Entry> tenBest;
    const std::string many = manyEntries(&tenBest);
    const std::string longName = std::string(70, 'n');
    const std::string junk = std::string("\x7f" "ELF\0\0\x01", 7) + std::string(100000, '\xA5');
    enum Disk {
        Ours,      // arcade.txt is now a regular file that the game wrote, the new game in it
        Untouched, // arcade.txt is exactly the file that was there
    };
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> stage; // makes what stands at arcade.txt and beside it
        std::vector<Entry> kept;                           // the hall the player starts with
        const char* said;                                  // in the one line said, or "" for silence
        Disk disk;
        std::function<void(const std::string& dir)> afterwards; // what else must be on the disk
        bool unprivileged = false;
    };
    auto bytesAt = [](const char* name, std::string bytes) {
        return [name, bytes](const std::string& dir) { EXPECT_EQ(readBytes(dir + name), bytes) << name; };
    };
    auto nothingAt = [](const char* name) {
        return [name](const std::string& dir) { EXPECT_FALSE(fileExists(dir + name)) << name; };
    };
    const Case cases[] = {
        {"byte-order mark", [](const std::string& d) { writeBytes(d + "arcade.txt", "\xEF\xBB\xBF" + header + "500 2 OLD\n"); },
         {{500, 2, "OLD"}}, "", Ours, nothingAt("arcade.txt.bad-1")},
        {"newer version", [](const std::string& d) { writeBytes(d + "arcade.txt", "VM4 1 1 0 0 29 27 44 0 9\n500 2 OLD\n"); },
         {}, "was written by a newer version", Untouched, nothingAt("arcade.txt.bad-1")},
        {"unreadable", [](const std::string& d) {
             writeBytes(d + "arcade.txt", munze);
             chmod((d + "arcade.txt").c_str(), 0);
         },
         {}, "(Permission denied): kept as ", Ours, bytesAt("arcade.txt.bad-1", munze), geteuid() == 0},
        {"junk, with an earlier file kept aside", [&](const std::string& d) {
             writeBytes(d + "arcade.txt", junk);
             writeBytes(d + "arcade.txt.bad-1", "earlier");
         },
         {}, "(its first line is not a Void Magpie header): kept as ", Ours,
         [&](const std::string& d) {
             EXPECT_EQ(readBytes(d + "arcade.txt.bad-1"), "earlier");
             EXPECT_EQ(readBytes(d + "arcade.txt.bad-2"), junk);
         }},
        {"too large", [](const std::string& d) {
             writeBytes(d + "arcade.txt", munze);
             ASSERT_EQ(truncate((d + "arcade.txt").c_str(), 17 << 20), 0);
         },
         {}, "(too large): kept as ", Ours, [](const std::string& d) { EXPECT_TRUE(isKind(d + "arcade.txt.bad-1", S_IFREG)); }},
        {"over-long name", [&](const std::string& d) { writeBytes(d + "arcade.txt", header + "100 1 " + longName + "\n90 1 B\n"); },
         {{100, 1, std::string(64, 'n')}, {90, 1, "B"}}, "", Ours, nothingAt("arcade.txt.bad-1")},
        {"ten thousand entries", [&](const std::string& d) { writeBytes(d + "arcade.txt", many); },
         tenBest, "", Ours, nothingAt("arcade.txt.bad-1")},
        {"FIFO", [](const std::string& d) { ASSERT_EQ(mkfifo((d + "arcade.txt").c_str(), 0644), 0); },
         {}, "(not a regular file): kept as ", Ours, [](const std::string& d) { EXPECT_TRUE(isKind(d + "arcade.txt.bad-1", S_IFIFO)); }},
        {"directory", [](const std::string& d) {
             ASSERT_EQ(mkdir((d + "arcade.txt").c_str(), 0755), 0);
             writeBytes(d + "arcade.txt/inside", "kept");
         },
         {}, "(not a regular file): kept as ", Ours, bytesAt("arcade.txt.bad-1/inside", "kept")},
        {"link to a file elsewhere", [](const std::string& d) {
             writeBytes(d + "elsewhere", munze);
             ASSERT_EQ(symlink((d + "elsewhere").c_str(), (d + "arcade.txt").c_str()), 0);
         },
         {{1234, 5, "M\xC3\x9CNZE"}}, "", Ours, bytesAt("elsewhere", munze)},
        {"link to nothing", [](const std::string& d) { ASSERT_EQ(symlink((d + "gone").c_str(), (d + "arcade.txt").c_str()), 0); },
         {}, "(a link to nothing): kept as ", Ours, [](const std::string& d) {
             EXPECT_TRUE(isKind(d + "arcade.txt.bad-1", S_IFLNK));
             EXPECT_FALSE(fileExists(d + "gone"));
         }},
        {"arcade.new a link to another file", [](const std::string& d) {
             writeBytes(d + "arcade.txt", munze);
             writeBytes(d + "victim", "not ours");
             ASSERT_EQ(symlink((d + "victim").c_str(), (d + "arcade.new").c_str()), 0);
         },
         {{1234, 5, "M\xC3\x9CNZE"}}, "", Ours, [](const std::string& d) {
             EXPECT_EQ(readBytes(d + "victim"), "not ours");
             EXPECT_FALSE(isKind(d + "arcade.new", S_IFLNK));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(std::filesystem::create_directory(dir));
        c.stage(dir);
        std::string before = c.disk == Untouched ? readBytes(path("arcade.txt")) : "";
        Played played = play(dir, c.unprivileged);
        EXPECT_EQ(describe(hallOf(played.loaded)), describe(c.kept));
        if (*c.said) {
            EXPECT_EQ(lines(played.said), 1) << played.said;
            EXPECT_NE(played.said.find(path("arcade.txt")), std::string::npos) << played.said;
            EXPECT_NE(played.said.find(c.said), std::string::npos) << played.said;
        } else {
            EXPECT_EQ(played.said, "");
        }
        if (c.disk == Untouched) {
            EXPECT_EQ(readBytes(path("arcade.txt")), before);
        } else {
            EXPECT_TRUE(isKind(path("arcade.txt"), S_IFREG));
            loadSettings();
            std::vector<Entry> expected = c.kept;
            expected.insert(std::find_if(expected.begin(), expected.end(), [](const Entry& e) { return e.score <= 700; }),
                            {700, 3, "NEW"});
            if (expected.size() > 10) expected.resize(10);
            EXPECT_EQ(describe(hallOf(a.settings)), describe(expected));
        }
        c.afterwards(dir);
        EXPECT_FALSE(fileExists(path("arcade.new")));
    }
}

namespace {

// Copies of the game in child processes that each load the file, wait until all have, then each make
// two games and change one setting and save, all at once.
void copiesSaveAtOnce(int copies) {
    int loaded[2], go[2];
    ASSERT_EQ(pipe(loaded), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < copies; i++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(loaded[0]);
            close(go[1]);
            loadSettings();
            char byte = 1, none;
            if (write(loaded[1], &byte, 1) != 1 || read(go[0], &none, 1) != 0) _exit(2);
            enter(1000 + 10 * i, 2, ("C" + std::to_string(i) + "A").c_str());
            enter(1005 + 10 * i, 3, ("C" + std::to_string(i) + "B").c_str());
            switch (i) {
            case 0: a.settings.shipModel = 4; break;
            case 1: a.settings.language = 3; break;
            case 2: a.settings.grayscale = true; break;
            default: a.settings.mouseControl = false; break;
            }
            save();
            _exit(0);
        }
        children.push_back(child);
    }
    close(loaded[1]);
    close(go[0]);
    char byte;
    for (int i = 0; i < copies; i++) ASSERT_EQ(read(loaded[0], &byte, 1), 1);
    close(go[1]); // every copy is released at once
    close(loaded[0]);
    for (pid_t child : children) {
        EXPECT_EQ(childEnding(child), "");
    }
}

} // namespace

TEST_F(SaveFiles, CopiesSavingAtOnceKeepEveryNewEntryAndSetting) {
    writeBytes(path("arcade.txt"), header + "500 2 OLD\n");
    copiesSaveAtOnce(4);
    loadSettings();
    std::vector<Entry> expected;
    for (int i = 3; i >= 0; i--) {
        expected.push_back({1005 + 10 * i, 3, "C" + std::to_string(i) + "B"});
        expected.push_back({1000 + 10 * i, 2, "C" + std::to_string(i) + "A"});
    }
    expected.push_back({500, 2, "OLD"});
    EXPECT_EQ(describe(hallOf(a.settings)), describe(expected));
    EXPECT_EQ(a.settings.shipModel, 4);
    EXPECT_EQ(a.settings.language, 3);
    EXPECT_TRUE(a.settings.grayscale);
    EXPECT_FALSE(a.settings.mouseControl);
    EXPECT_FALSE(fileExists(path("arcade.new")));
}

// This process is one copy; a child that loaded the same file is the other.
TEST_F(SaveFiles, AHallClearedInOneCopyStaysClearedButForLaterEntries) {
    writeBytes(path("arcade.txt"), header + "800 4 X\n600 3 Y\n400 2 Z\n");
    int loaded[2], go[2];
    ASSERT_EQ(pipe(loaded), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(loaded[0]);
        close(go[1]);
        loadSettings();
        char byte = 1;
        if (write(loaded[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(2);
        enter(700, 3, "LATER");
        save();
        a.settings.shipModel = 5; // a change of another kind: the hall must not come back with it
        save();
        _exit(0);
    }
    close(loaded[1]);
    close(go[0]);
    char byte;
    ASSERT_EQ(read(loaded[0], &byte, 1), 1);
    loadSettings();
    clearHallOfFame();
    save();
    EXPECT_EQ(readBytes(path("arcade.txt")), header);
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    close(go[1]);
    ASSERT_EQ(childEnding(other), "");

    save(); // quitting, unchanged since the clear
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 0 1 0 5 29 27 44 0\n700 3 LATER\n");
    EXPECT_EQ(describe(hallOf(a.settings)), describe({{700, 3, "LATER"}}));
    close(loaded[0]);
}

TEST_F(SaveFiles, ACopyThatCannotGetTheLockSaysSoAndSavesLater) {
    writeBytes(path("arcade.txt"), munze);
    loadSettings();
    int held = open(path("arcade.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0); // another open of the file: this process's saves must wait for it
    testing::internal::CaptureStderr();
    a.settings.shipModel = 3;
    save();
    enter(2000, 9, "WAITING");
    save();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("another copy of Void Magpie holds arcade.lock"), std::string::npos) << said;
    EXPECT_EQ(readBytes(path("arcade.txt")), munze);
    close(held);
    save();
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 3 29 27 44 0\n2000 9 WAITING\n1234 5 M\xC3\x9CNZE\n");
}

// Merging alone: this copy's settings (mine), what it last read (known), and the file now (disk).
TEST(MergeSettings, KeepsEveryEntryOnceAndTheLastChanges) {
    auto settingsWith = [](std::vector<Entry> hall, int ship = 0) {
        Settings s = {};
        s.shipModel = ship;
        for (size_t i = 0; i < hall.size(); i++) {
            s.hallOfFame[i] = {hall[i].score, hall[i].wave, {}};
            std::snprintf(s.hallOfFame[i].name, sizeof s.hallOfFame[i].name, "%s", hall[i].name.c_str());
        }
        return s;
    };
    std::vector<Entry> fullOf500;
    for (int i = 0; i < 10; i++) fullOf500.push_back({500, 1, "OLD" + std::to_string(i)});
    std::vector<Entry> newOnTop = fullOf500;
    newOnTop.insert(newOnTop.begin(), {500, 2, "NEW"});
    newOnTop.pop_back();
    struct Case {
        const char* name;
        Settings mine, known, disk;
        bool cleared;
        std::vector<Entry> hall;
        int ship;
    };
    const Case cases[] = {
        {"a new score equal to the tenth stays where name entry put it", settingsWith(newOnTop), settingsWith(fullOf500),
         settingsWith(fullOf500), false, newOnTop, 0},
        {"the same game twice counts twice, a saved one never",
         settingsWith({{300, 1, "SAME"}, {300, 1, "SAME"}, {100, 1, "SAVED"}}), settingsWith({{300, 1, "SAME"}, {100, 1, "SAVED"}}),
         settingsWith({{300, 1, "SAME"}, {200, 1, "OTHER"}, {100, 1, "SAVED"}}), false,
         {{300, 1, "SAME"}, {300, 1, "SAME"}, {200, 1, "OTHER"}, {100, 1, "SAVED"}}, 0},
        {"a clear drops the file's entries, the other copy's change of ship stays",
         settingsWith({{50, 1, "AFTER"}}), settingsWith({{100, 1, "BEFORE"}}), settingsWith({{100, 1, "BEFORE"}, {90, 1, "OTHER"}}, 4),
         true, {{50, 1, "AFTER"}}, 4},
        {"this copy's change of ship wins", settingsWith({}, 2), settingsWith({}, 1), settingsWith({{90, 1, "OTHER"}}, 4), false,
         {{90, 1, "OTHER"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings merged = mergeSettings(&c.mine, &c.known, &c.disk, c.cleared);
        EXPECT_EQ(describe(hallOf(merged)), describe(c.hall));
        EXPECT_EQ(merged.shipModel, c.ship);
    }
}

// The last save waits for another copy's slow save instead of dropping this copy's changes.
TEST_F(SaveFiles, TheLastSaveWaitsForALockHeldAWhile) {
    writeBytes(path("arcade.txt"), munze);
    loadSettings();
    int held = open(path("arcade.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    pid_t holder = fork(); // keeps the lock for a second and a half, then lets it go
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        usleep(1500000);
        _exit(0);
    }
    close(held); // the child's copy of the descriptor holds the lock alone now
    enter(1900, 6, "CLOSING");
    a.options.musicVolume = 3;
    testing::internal::CaptureStderr();
    save(10);
    saveOptions(10);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(childEnding(holder), "");
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 0 29 27 44 0\n1900 6 CLOSING\n1234 5 M\xC3\x9CNZE\n");
    EXPECT_NE(readBytes(path("options.txt")).find("music 3\n"), std::string::npos);
}

// A folder where the lock is made means no save can be sure to be the only one: neither file is
// written, and each says so once.
TEST_F(SaveFiles, AFolderAtTheLockIsRefusedInOneLineEach) {
    writeBytes(path("arcade.txt"), munze);
    loadSettings();
    std::remove(path("arcade.lock").c_str());
    ASSERT_EQ(mkdir(path("arcade.lock").c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; i++) {
        enter(1900 + i, 6, "X");
        save();
        saveOptions();
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 2) << said;
    EXPECT_NE(said.find("preferences and scores in " + dir + " (arcade.lock: a folder stands there)"), std::string::npos)
        << said;
    EXPECT_NE(said.find("options in " + dir + " (arcade.lock: a folder stands there)"), std::string::npos) << said;
    EXPECT_EQ(readBytes(path("arcade.txt")), munze);
    EXPECT_FALSE(fileExists(path("options.txt")));
}

// A save killed half-way leaves its temporary file; the next start clears it, but never a folder.
TEST_F(SaveFiles, TheNextStartClearsWhatAKilledSaveLeft) {
    writeBytes(path("arcade.new"), "VM3 1 1");
    writeBytes(path("options.new"), "VMOPT");
    ASSERT_EQ(mkdir(path("arcade-1.new").c_str(), 0700), 0);
    loadSettings();
    loadOptions();
    EXPECT_FALSE(fileExists(path("arcade.new")));
    EXPECT_FALSE(fileExists(path("options.new")));
    EXPECT_TRUE(std::filesystem::is_directory(path("arcade-1.new")));
}

// A copy that closes while another holds the lock past the wait keeps its changes aside; the next
// start merges them as a save would (the other copy's entry stays), and a file cut by a crash is dropped.
TEST_F(SaveFiles, ChangesKeptAsideAtCloseAreSavedAtTheNextStart) {
    writeBytes(path("arcade.txt"), munze);
    loadSettings();
    testing::internal::CaptureStderr(); // options.txt is missing beside arcade.txt, as before options
    loadOptions();
    testing::internal::GetCapturedStderr();
    int held = open(path("arcade.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    enter(1900, 6, "CLOSING");
    a.options.musicVolume = 3;
    testing::internal::CaptureStderr();
    save(2);
    saveOptions(2);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 2) << said;
    EXPECT_NE(said.find("the changes are kept in " + path("arcade-pending-1.txt")), std::string::npos) << said;
    EXPECT_NE(said.find("the changes are kept in " + path("options-pending-1.txt")), std::string::npos) << said;
    EXPECT_EQ(readBytes(path("arcade.txt")), munze);
    writeBytes(path("arcade.txt"), "VM3 1 1 0 4 29 27 44 0\n3000 9 OTHER\n1234 5 M\xC3\x9CNZE\n"); // the other copy's save
    writeBytes(path("arcade-pending-2.txt"), header + "9999 9 CUT\n" + header); // no closing line
    close(held);

    a.options = defaultOptions();
    testing::internal::CaptureStderr();
    loadSettings();
    loadOptions();
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 2) << said;
    EXPECT_EQ(a.options.musicVolume, 3) << said;
    EXPECT_NE(readBytes(path("options.txt")).find("music 3\n"), std::string::npos);
    EXPECT_EQ(readBytes(path("arcade.txt")),
              "VM3 1 1 0 4 29 27 44 0\n3000 9 OTHER\n1900 6 CLOSING\n1234 5 M\xC3\x9CNZE\n");
    EXPECT_FALSE(fileExists(path("arcade-pending-1.txt")));
    EXPECT_FALSE(fileExists(path("arcade-pending-2.txt")));
    EXPECT_FALSE(fileExists(path("options-pending-1.txt")));
}
