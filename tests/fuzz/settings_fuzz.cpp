// Feeds arbitrary bytes to the preferences reader as the text of "arcade.txt", then checks what
// the rest of the program relies on, that what save would write reads back the same, and that the
// written text after the small edits a player makes by hand still gives every entry back.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/state.h"
#include "fuzz/harness.h"
#include "persist/settings.h"

static bool emptyEntry(const HighScore& entry) {
    static const HighScore empty = {};
    return std::memcmp(&entry, &empty, sizeof entry) == 0;
}

// A name of 1..64 bytes without white space, the rest of its field zero.
static bool goodName(const char* name) {
    size_t length = strnlen(name, 65);
    if (length > 64) return false;
    for (size_t i = 0; i < length; i++)
        if (std::isspace(static_cast<unsigned char>(name[i]))) return false;
    for (size_t i = length; i < 65; i++)
        if (name[i]) return false;
    return true;
}

static void checkHallOfFame(const HighScore* hall) {
    bool ended = false;
    for (int i = 0; i < 10; i++) {
        const HighScore& entry = hall[i];
        if (entry.score == 0) {
            expect(emptyEntry(entry), "an entry without a score holds something");
            ended = true;
            continue;
        }
        expect(!ended, "an entry after an empty one");
        expect(entry.score > 0 && entry.wave > 0, "score or wave not above 0");
        expect(goodName(entry.name), "a name with white space, too long or with bytes after its end");
        expect(i == 0 || hall[i - 1].score >= entry.score, "the hall of fame is not ordered");
    }
}

static void check(const Settings& s) {
    // A bool's byte other than 0 or 1 is undefined; look at the bytes themselves.
    const bool* flags[] = {&s.mouseControl, &s.soundEffects, &s.grayscale};
    for (const bool* flag : flags) {
        uint8_t byte;
        std::memcpy(&byte, flag, 1);
        expect(byte <= 1, "a flag that is neither false nor true");
    }
    expect(s.shipModel >= 0 && s.shipModel <= 5, "ship model");
    expect(s.language >= 0 && s.language <= 6, "language");
    const int32_t* keys = s.bindings;
    for (int i = 0; i < 3; i++) expect(keys[i] >= 1 && keys[i] <= 511, "a binding out of range");
    expect(keys[0] != keys[1] && keys[0] != keys[2] && keys[1] != keys[2], "two bindings alike");
    checkHallOfFame(s.hallOfFame);
}

// What save would write for the settings in a, read back into a.
static void roundTrip() {
    char* text = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    expect(out != nullptr, "no memory stream");
    expect(writeSettings(out), "writing failed");
    std::fclose(out);
    FILE* in = fmemopen(text, length, "r");
    expect(in != nullptr, "no memory stream");
    readSettings(in);
    std::fclose(in);
    std::free(text);
}

static std::string written(const Settings& s) {
    a.settings = s;
    char* text = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    expect(out != nullptr && writeSettings(out), "writing failed");
    std::fclose(out);
    std::string bytes(text, length);
    std::free(text);
    return bytes;
}

// The lines of the text, each without its line feed.
static std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

// One edit a player might make in an editor, chosen and shaped by two bytes of the input: a byte-order
// mark, CRLF line ends, blank lines and spaces, the entry lines in reverse, twenty more entries of the
// lowest score, or one name lengthened past 64 bytes with two-byte letters.
static std::string edited(const std::string& text, uint8_t kind, uint8_t which) {
    std::vector<std::string> lines = linesOf(text);
    std::string out;
    switch (kind % 6) {
    case 0: return "\xEF\xBB\xBF" + text;
    case 1:
        for (const std::string& line : lines) out += line + "\r\n";
        return out;
    case 2:
        for (std::string& line : lines) line = (&line == &lines[0] ? "" : "\n  ") + line + " \t";
        break;
    case 3:
        std::reverse(lines.begin() + 1, lines.end());
        break;
    case 4:
        for (int i = 0; i < 20; i++) lines.push_back("1 1 EXTRA");
        break;
    case 5:
        if (lines.size() > 1) {
            std::string& line = lines[1 + which % (lines.size() - 1)];
            line += std::string(which % 3, 'x'); // so the letters cross the limit at every offset
            for (int i = 0; i < 40; i++) line += "\xC3\x89";
        }
        break;
    }
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// Every entry of the table comes back with its score and wave, its name lengthened by the edit and
// cut at most. Exact names are matched first, so that "ACE" does not take the place of "ACEX".
static void expectEveryEntry(const HighScore* before, const HighScore* after) {
    bool taken[HallEntries] = {};
    bool matched[HallEntries] = {};
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < HallEntries && before[i].score; i++) {
            size_t length = std::strlen(before[i].name);
            for (int j = 0; j < HallEntries && !matched[i]; j++) {
                const HighScore& e = after[j];
                bool name = pass == 0 ? std::strcmp(e.name, before[i].name) == 0
                                      : std::strncmp(e.name, before[i].name, length) == 0;
                if (taken[j] || e.score != before[i].score || e.wave != before[i].wave || !name) continue;
                matched[i] = taken[j] = true;
            }
        }
    }
    for (int i = 0; i < HallEntries && before[i].score; i++)
        expect(matched[i], "an edit of a written file lost an entry");
}

static void readText(const std::string& text) {
    FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    expect(in != nullptr, "no memory stream");
    readSettings(in);
    std::fclose(in);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0; // fmemopen refuses an empty buffer; the empty file is a unit test
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!file) return 0;
    readSettings(file);
    std::fclose(file);
    check(a.settings);
    Settings read = a.settings;
    roundTrip();
    expect(std::memcmp(&read, &a.settings, sizeof read) == 0, "saving and loading again changes the settings");
    readText(edited(written(read), static_cast<uint8_t>(data[size - 1] + size), data[size / 2]));
    check(a.settings);
    expectEveryEntry(read.hallOfFame, a.settings.hallOfFame);
    return 0;
}
