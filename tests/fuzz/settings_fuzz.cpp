// Feeds arbitrary bytes to the preferences reader as the text of "arcade.txt", then checks what
// the rest of the program relies on, and that what save would write reads back the same.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "fuzz/harness.h"
#include "persist/settings.h"

static void expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings: %s\n", what);
    std::abort();
}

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
    return 0;
}
