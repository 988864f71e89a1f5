#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/child.h"
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "persist/settings.h"
#include "support/prefs.h"
#include "support/tempdir.h"

namespace {

struct Entry {
    int score, wave;
    std::string name;
};

// mouse, sound, grey, ship, left, right, fire, language
struct Header {
    int values[8];
};

const Header defaults = {{1, 1, 0, 0, 29, 27, 44, 0}};
const char* munze = "VM2 1 1 0 0 29 27 44\n1234 5 M\xC3\x9CNZE\n";

class SettingsTest : public PrefFolderTest {
protected:

    void loadFrom(const std::string& bytes) {
        writeBytes(path("arcade.txt"), bytes);
        loadSettings();
    }

    void expectSettings(const Header& h, const std::vector<Entry>& entries) {
        const Settings& s = a.settings;
        int got[8] = {s.mouseControl, s.soundEffects, s.grayscale, s.shipModel,
                      s.bindings[0],  s.bindings[1],  s.bindings[2], s.language};
        for (int i = 0; i < 8; i++) EXPECT_EQ(got[i], h.values[i]) << "header value " << i;
        for (size_t i = 0; i < 10; i++) {
            const HighScore& e = s.hallOfFame[i];
            if (i < entries.size()) {
                EXPECT_EQ(e.score, entries[i].score) << "entry " << i;
                EXPECT_EQ(e.wave, entries[i].wave) << "entry " << i;
                EXPECT_EQ(std::string(e.name), entries[i].name) << "entry " << i;
            } else {
                static const HighScore empty = {};
                EXPECT_EQ(std::memcmp(&e, &empty, sizeof e), 0) << "entry " << i << " should be empty";
            }
        }
    }

    void setThreeEntries() {
        const HighScore entries[] = {{900, 7, "ANNA"}, {500, 4, "B_B"}, {20, 1, "\xC3\x89LAN"}};
        std::memcpy(a.settings.hallOfFame, entries, sizeof entries);
    }
};

} // namespace

TEST_F(SettingsTest, LoadingFallsBackFieldByField) {
    struct Case {
        std::string file;
        Header header;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"", defaults, {}},
        {"\n1 1 A\n", defaults, {}},
        {munze, defaults, {{1234, 5, "M\xC3\x9CNZE"}}},
        {"VM2 1 1 0 0 29 27 44\r\n1234 5 N\r\n", defaults, {{1234, 5, "N"}}},
        {"VM1 0 1 1 3 80 79 44\n", {{0, 1, 1, 3, 29, 27, 44, 0}}, {}},
        {"VM2 0 1 1 3 80 79 44\n", {{0, 1, 1, 3, 80, 79, 44, 0}}, {}},
        {"VM1 0 1 1 3 80 79 45\n", {{0, 1, 1, 3, 80, 79, 45, 0}}, {}},
        {"VM2 7 -3 2 5 29 27 44 6\n", {{1, 1, 1, 5, 29, 27, 44, 0}}, {}},
        {"VM3 0 0 1 2 4 5 6 4\n9 9 Z\n", {{0, 0, 1, 2, 4, 5, 6, 4}}, {{9, 9, "Z"}}},
        {"VM3 1 1 0 9 29 27 44 7\n", defaults, {}},
        {"VM3 0 1 1 -1 29 27 44 -1\n", {{0, 1, 1, 0, 29, 27, 44, 0}}, {}},
        {"VM2 0 1 0 0 29 29 44\n", {{0, 1, 0, 0, 29, 27, 44, 0}}, {}},
        {"VM2 0 1 0 0 4 27 4\n", {{0, 1, 0, 0, 29, 27, 44, 0}}, {}},
        {"VM2 0 1 0 0 0 5 6\n", {{0, 1, 0, 0, 29, 27, 44, 0}}, {}},
        {"VM2 0 1 0 0 4 512 6\n", {{0, 1, 0, 0, 29, 27, 44, 0}}, {}},
        {"VM2 0 1 0 0 511 1 6\n", {{0, 1, 0, 0, 511, 1, 6, 0}}, {}},
        // Ignored as a whole, entry lines included.
        {"VM3 0 0 1 3 4 5 6\n100 1 A\n", defaults, {}},
        {"VM4 0 0 1 3 4 5 6 2\n100 1 A\n", defaults, {}},
        {"VM0 0 0 1 3 4 5 6 2\n100 1 A\n", defaults, {}},
        {" VM2 0 0 1 3 4 5 6\n100 1 A\n", defaults, {}},
        {"vm2 0 0 1 3 4 5 6\n100 1 A\n", defaults, {}},
        {"VM2 0 0 1 3 4 5\n100 1 A\n", defaults, {}},
        // Many editors begin a UTF-8 file with a byte-order mark.
        {"\xEF\xBB\xBFVM3 0 0 1 2 4 5 6 4\n9 9 Z\n", {{0, 0, 1, 2, 4, 5, 6, 4}}, {{9, 9, "Z"}}},
        {"\xEF\xBB\xBF\xEF\xBB\xBFVM3 0 0 1 2 4 5 6 4\n9 9 Z\n", defaults, {}},
        // The hall of fame: zero scores or waves are skipped and the rest close up; a line that does not
        // parse ends it; a name longer than 64 bytes is cut before the character that crosses the limit,
        // and the reading goes on.
        {"VM2 1 1 0 0 29 27 44\n500 3 A\n0 4 B\n400 0 C\n-5 2 D\n300 2 E\n", defaults,
         {{500, 3, "A"}, {300, 2, "E"}}},
        {"VM2 1 1 0 0 29 27 44\n500 3 A\nxx 4 B\n300 2 C\n", defaults, {{500, 3, "A"}}},
        {"VM2 1 1 0 0 29 27 44\n500 3\n300 2 C\n", defaults, {{500, 3, "300"}}},
        {"VM2 1 1 0 0 29 27 44\n100 1 " + std::string(70, 'n') + "\n90 1 B\n", defaults,
         {{100, 1, std::string(64, 'n')}, {90, 1, "B"}}},
        {"VM2 1 1 0 0 29 27 44\n100 1 " + std::string(63, 'n') + "\xC3\x89Z\n90 1 B\n", defaults,
         {{100, 1, std::string(63, 'n')}, {90, 1, "B"}}},
        {"VM2 1 1 0 0 29 27 44\n100 1 " + std::string(62, 'n') + "\xF0\x9F\x90\xA6\n90 1 B\n", defaults,
         {{100, 1, std::string(62, 'n')}, {90, 1, "B"}}},
        {"VM2 1 1 0 0 29 27 44\n100 1 " + std::string(60, 'n') + "\xF0\x9F\x90\xA6\n", defaults,
         {{100, 1, std::string(60, 'n') + "\xF0\x9F\x90\xA6"}}},
        {"VM2 1 1 0 0 29 27 44\n100 1 " + std::string(70, '\x80') + "\n90 1 B\n", defaults,
         {{100, 1, std::string(64, '\x80')}, {90, 1, "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        loadFrom(c.file);
        expectSettings(c.header, c.entries);
    }
}

// Found by fuzzing the reader: a hand-edited file could give a table out of order, or a name that
// ends at once at a NUL byte, which save would write as a line that no longer parses.
TEST_F(SettingsTest, HandEditedEntriesKeepTheTableOrderedAndSavable) {
    const std::string head = "VM2 1 1 0 0 29 27 44\n";
    struct Case {
        std::string file;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {head + "1 1 A\n2 1 B\n", {{2, 1, "B"}, {1, 1, "A"}}},
        {head + "5 1 A\n9 2 B\n5 3 C\n7 4 D\n", {{9, 2, "B"}, {7, 4, "D"}, {5, 1, "A"}, {5, 3, "C"}}},
        {head + "3 1 " + std::string("\0X", 2) + "\n2 1 B\n", {{2, 1, "B"}}},
        {head + "3 1 A" + std::string("\0X", 2) + "\n", {{3, 1, "A"}}},
        // More than ten: the ten best, equal scores in the file's order.
        {head + "100 1 P0\n300 1 P1\n50 1 P2\n300 2 P3\n200 1 P4\n900 1 P5\n10 1 P6\n300 3 P7\n800 1 P8\n"
                "700 1 P9\n600 1 P10\n500 1 P11\n",
         {{900, 1, "P5"}, {800, 1, "P8"}, {700, 1, "P9"}, {600, 1, "P10"}, {500, 1, "P11"}, {300, 1, "P1"},
          {300, 2, "P3"}, {300, 3, "P7"}, {200, 1, "P4"}, {100, 1, "P0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        loadFrom(c.file);
        expectSettings(defaults, c.entries);
        save();
        loadSettings();
        expectSettings(defaults, c.entries);
    }
}

TEST_F(SettingsTest, DefaultsWithoutFileOrFolder) {
    loadSettings();
    expectSettings(defaults, {});
    writeBytes(path("arcade.txt"), munze);
    a.prefPath = nullptr;
    a.settings.shipModel = 4;
    loadSettings();
    expectSettings(defaults, {});
}

TEST_F(SettingsTest, AnEleventhEntryLineIsIgnored) {
    std::string file = "VM2 1 1 0 0 29 27 44\n";
    std::vector<Entry> expected;
    for (int i = 0; i < 11; i++) {
        int score = 1100 - 100 * i;
        file += std::to_string(score) + " 3 P" + std::to_string(i) + "\n";
        if (i < 10) expected.push_back({score, 3, "P" + std::to_string(i)});
    }
    loadFrom(file);
    expectSettings(defaults, expected);
}

// Every field away from its default and a full hall of fame with names beyond ASCII: what save
// writes, loadSettings gives back unchanged.
TEST_F(SettingsTest, SaveAndLoadRoundTripEveryField) {
    Settings& s = a.settings;
    s.mouseControl = false;
    s.soundEffects = false;
    s.grayscale = true;
    s.shipModel = 5;
    s.bindings[BindLeft] = 80; // the arrows, and the highest scancode a binding may hold
    s.bindings[BindRight] = 79;
    s.bindings[BindFire] = ScancodeEnd - 1;
    s.language = 6;
    for (int i = 0; i < HallEntries; i++) {
        s.hallOfFame[i].score = 9999999 - 1000 * i;
        s.hallOfFame[i].wave = 14 - i;
        std::snprintf(s.hallOfFame[i].name, sizeof s.hallOfFame[i].name, "\xC5\x92%d_\xC3\x9F", i);
    }
    std::snprintf(s.hallOfFame[9].name, sizeof s.hallOfFame[9].name, "%s", "ABCDEFGHIJKLMNOP");
    const Settings written = s;
    save();
    std::memset(&a.settings, 0, sizeof a.settings);
    loadSettings();
    EXPECT_EQ(settingsDifference(a.settings, written), "");
}

TEST_F(SettingsTest, SavingRewritesAsVersionThree) {
    loadFrom(munze);
    save();
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 0 29 27 44 0\n1234 5 M\xC3\x9CNZE\n");

    a.settings.language = 2;
    a.settings.grayscale = true;
    save();
    loadSettings();
    expectSettings({{1, 1, 1, 0, 29, 27, 44, 2}}, {{1234, 5, "M\xC3\x9CNZE"}});
}

TEST_F(SettingsTest, SaveWritesEntriesUpToTheFirstEmptyOne) {
    loadSettings();
    setThreeEntries();
    a.settings.hallOfFame[4] = {70, 2, "AFTER_A_GAP"};
    save();
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 0 29 27 44 0\n"
                                             "900 7 ANNA\n"
                                             "500 4 B_B\n"
                                             "20 1 \xC3\x89LAN\n");
    EXPECT_FALSE(fileExists(path("arcade.new")));
}

#ifndef _WIN32
// A save that cannot complete leaves the old file exactly as it was and no temporary file behind.
// The faults are made the POSIX way: a link to /dev/full, a folder without write permission.
TEST_F(SettingsTest, FailedSaveKeepsTheOldFile) {
    enum Fault { TemporaryIsFolder, FileSizeLimit, ReadOnlyFolder };
    const Fault faults[] = {TemporaryIsFolder, FileSizeLimit, ReadOnlyFolder};
    std::string target = path("arcade.txt"), temporary = path("arcade.new");
    for (Fault fault : faults) {
        SCOPED_TRACE(fault);
        writeBytes(target, munze);
        loadSettings();
        setThreeEntries();
        switch (fault) {
        case TemporaryIsFolder: ASSERT_EQ(mkdir(temporary.c_str(), 0755), 0); break;
        case FileSizeLimit: break; // a full disk, as the writes meet it
        case ReadOnlyFolder: ASSERT_EQ(chmod(dir.c_str(), 0555), 0); break;
        }
        if (fault == FileSizeLimit || (fault == ReadOnlyFolder && geteuid() == 0)) {
            // Root writes anywhere; an unprivileged child meets the folder as a player would.
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (fault == ReadOnlyFolder && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
                const rlimit small = {16, 16};
                if (fault == FileSizeLimit && (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &small) != 0))
                    _exit(3);
                save();
                _exit(0);
            }
            ASSERT_EQ(childEnding(child), "");
        } else {
            save();
        }
        chmod(dir.c_str(), 0700);
        EXPECT_EQ(readBytes(target), munze);
        if (fault == TemporaryIsFolder) {
            rmdir(temporary.c_str());
        } else {
            EXPECT_FALSE(fileExists(temporary));
        }
    }
}
#endif
