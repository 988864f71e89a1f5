#include "persist/options.h"

#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "game/formation.h"
#include "persist/saved_file.h"
#include "platform/file.h"

// Large enough for any hand-edited options file; past this it is not one.
static const long long MaxOptionsBytes = 64 << 10;

enum { OptionsVersion = 1 }; // the header's version this game writes and fully knows

static const char* const scalingWords[] = {"sharp", "fill", nullptr};
static const char* const touchWords[] = {"follow", "buttons", nullptr};
// A pad's inputs by the names SDL's controller mappings give them, in PadInput order.
static const char* const padWords[] = {
    "a",         "b",        "x",        "y",        "back",     "guide",       "start",        "leftstick",
    "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "misc1",
    "paddle1",   "paddle2",  "paddle3",  "paddle4",  "touchpad", "lefttrigger", "righttrigger", nullptr};
static_assert(sizeof padWords / sizeof padWords[0] == PadInputs + 1, "a name for every pad input");
// The game speed in per cent, by the tenths taken off it.
static const char* const speedWords[] = {"100", "90", "80", "70", "60", "50", nullptr};

// One line of the file: its key, the field it sets and the values it takes. A field written as a
// word takes the index of its word in `words`.
struct OptionLine {
    const char* key;
    int32_t low, high;
    const char* const* words;
};

// The key bindings kept here: every keyboard action's keys but the first keys of arcade.txt's three.
enum { KeyLines = KeyControls * KeySlots - Bindings };

// The file's lines: the plain options, one each of persist/option_list.h, then lines of other kinds:
// the score server's address, a text, then the key lines and the pad lines, one binding each, in the
// order of keyCell and Control.
enum : int32_t {
    LineServer = PlainOptions,
    LineKeys,
    LinePads = LineKeys + KeyLines,
    Lines = LinePads + PadControls,
};

static const OptionLine lines[Lines] = {
#define OPTION_LINE(type, member, name, key, low, high, words, ...) {key, low, high, words},
    PLAY_OPTIONS(OPTION_LINE, OPTION_LINE)
#undef OPTION_LINE
    {"server", 0, 0, nullptr},
    {"key-left-2", 0, ScancodeEnd - 1, nullptr},       {"key-right-2", 0, ScancodeEnd - 1, nullptr},
    {"key-fire-2", 0, ScancodeEnd - 1, nullptr},       {"key-pause", 0, ScancodeEnd - 1, nullptr},
    {"key-pause-2", 0, ScancodeEnd - 1, nullptr},      {"key-leave", 0, ScancodeEnd - 1, nullptr},
    {"key-leave-2", 0, ScancodeEnd - 1, nullptr},      {"key-fullscreen", 0, ScancodeEnd - 1, nullptr},
    {"key-fullscreen-2", 0, ScancodeEnd - 1, nullptr}, {"pad-fire", 0, PadInputs - 1, padWords},
    {"pad-pause", 0, PadInputs - 1, padWords},         {"pad-leave", 0, PadInputs - 1, padWords},
};

// The score server's address is the one line whose value is text: printable ASCII without blanks,
// as an address is, so that it can be neither a second value nor a line break.
static bool serverText(const char* text, char* out) {
    size_t length = std::strlen(text);
    if (length == 0 || length >= ServerBytes) return false;
    for (const char* c = text; *c; c++)
        if (*c <= ' ' || *c > '~') return false;
    std::memcpy(out, text, length + 1);
    return true;
}

struct KeyCell {
    int32_t control, slot;
};

// The binding of key line k: the keyboard's cells in order, leaving out arcade.txt's three.
static KeyCell keyCell(int32_t k) {
    for (int32_t control = 0; control < KeyControls; control++)
        for (int32_t slot = 0; slot < KeySlots; slot++) {
            if (slot == 0 && control < Bindings) continue;
            if (k-- == 0) return {control, slot};
        }
    return {0, 1};
}

// The value of a key or pad line, which follow the others.
static int32_t bindingValue(const PlayOptions* o, int32_t line) {
    if (line >= LinePads) return o->padInputs[line - LinePads];
    KeyCell cell = keyCell(line - LineKeys);
    return o->keys[cell.control][cell.slot];
}

static void setBinding(PlayOptions* o, int32_t line, int32_t value) {
    if (line >= LinePads) {
        o->padInputs[line - LinePads] = value;
        return;
    }
    KeyCell cell = keyCell(line - LineKeys);
    o->keys[cell.control][cell.slot] = value;
}

int32_t optionValue(const PlayOptions* o, OptionField field) {
    switch (field) {
#define OPTION_GET(type, member, name, ...) \
    case Field##name: return static_cast<int32_t>(o->member);
        PLAY_OPTIONS(OPTION_GET, OPTION_GET)
#undef OPTION_GET
    case PlainOptions: break;
    }
    return 0;
}

void setOptionValue(PlayOptions* o, OptionField field, int32_t value) {
    switch (field) {
#define OPTION_SET(type, member, name, ...) \
    case Field##name: o->member = static_cast<type>(value); break;
        PLAY_OPTIONS(OPTION_SET, OPTION_SET)
#undef OPTION_SET
    case PlainOptions: break;
    }
}

// The value of a line other than the server's.
static int32_t lineValue(const PlayOptions* o, int32_t line) {
    if (line >= LineKeys) return bindingValue(o, line);
    return optionValue(o, static_cast<OptionField>(line));
}

static void setLine(PlayOptions* o, int32_t line, int32_t value) {
    if (line >= LineKeys) setBinding(o, line, value);
    else setOptionValue(o, static_cast<OptionField>(line), value);
}

PlayOptions defaultOptions() {
    PlayOptions o{};
#define OPTION_INITIAL(type, member, name, key, low, high, words, initial, ...) o.member = initial;
    PLAY_OPTIONS(OPTION_INITIAL, OPTION_INITIAL)
#undef OPTION_INITIAL
    // The keys and buttons the game had before they could be bound: the arrows steer beside Z and X,
    // P pauses, Escape leaves, F11 switches the screen; A fires, Start pauses, Back leaves.
    const int32_t keys[KeyControls][KeySlots] = {{0, 80}, {0, 79}, {0, 0}, {19, 0}, {41, 0}, {68, 0}};
    std::memcpy(o.keys, keys, sizeof keys);
    const int32_t padInputs[PadControls] = {0, 6, 4};
    std::memcpy(o.padInputs, padInputs, sizeof padInputs);
    return o;
}

// The value text of a line as its field takes it; false when it is not one of them.
static bool parseValue(const OptionLine* line, const char* text, int32_t* value) {
    if (line->words) {
        for (int32_t i = 0; line->words[i]; i++) {
            if (std::strcmp(text, line->words[i]) != 0) continue;
            *value = i;
            return true;
        }
        return false;
    }
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (end == text || *end || number < line->low || number > line->high) return false;
    *value = static_cast<int32_t>(number);
    return true;
}

// The lines of the file read last that this version does not know, written back after its own so that
// the version that wrote them finds them again.
static char unknownLines[MaxOptionsBytes];
static size_t unknownLength;

static void keepUnknown(const char* text) {
    size_t length = std::strlen(text);
    if (length + 1 >= sizeof unknownLines - unknownLength) return;
    std::memcpy(unknownLines + unknownLength, text, length);
    unknownLength += length;
    if (length == 0 || text[length - 1] != '\n') unknownLines[unknownLength++] = '\n';
}

// One "key value" line; keys this version does not know are kept for the version that wrote them.
static bool readLine(const char* text, PlayOptions* o) {
    char key[32], value[ServerBytes + 1], extra[2];
    int count = std::sscanf(text, "%31s %256s %1s", key, value, extra);
    if (count <= 0) return true; // a blank line
    if (count != 2) return false;
    for (int32_t line = 0; line < Lines; line++) {
        if (std::strcmp(key, lines[line].key) != 0) continue;
        if (line == LineServer) return serverText(value, o->server);
        int32_t number;
        if (!parseValue(&lines[line], value, &number)) return false;
        setLine(o, line, number);
        return true;
    }
    keepUnknown(text);
    return true;
}

// The version of the header line "VMOPTIONS <n>", after a byte-order mark as some editors write;
// 0 when it is not one, or a number too large to be any version.
static int32_t headerVersion(const char* text) {
    if (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0) text += 3;
    if (std::strncmp(text, "VMOPTIONS ", 10) != 0) return 0;
    text += 10;
    int32_t version = 0;
    for (; *text >= '0' && *text <= '9'; text++) {
        if (version > 99999) return 0;
        version = version * 10 + (*text - '0');
    }
    return std::strspn(text, " \t\r\n") == std::strlen(text) ? version : 0;
}

bool readOptions(FILE* file, PlayOptions* o, int32_t* badLine, int32_t* version) {
    *o = defaultOptions();
    *badLine = 0;
    unknownLength = 0;
    char text[ServerBytes + 64];
    int32_t found = std::fgets(text, sizeof text, file) ? headerVersion(text) : 0;
    if (version) *version = found;
    if (found < 1) {
        *badLine = 1;
        return false;
    }
    for (int32_t number = 2; std::fgets(text, sizeof text, file); number++) {
        // A line longer than the buffer is not one this game wrote.
        bool whole = std::strchr(text, '\n') || std::feof(file);
        if ((!whole || !readLine(text, o)) && !*badLine) *badLine = number;
    }
    return *badLine == 0;
}

bool writeOptions(FILE* file, const PlayOptions* o) {
    bool written = std::fprintf(file, "VMOPTIONS %d\n", OptionsVersion) > 0;
    for (int32_t index = 0; index < Lines; index++) {
        const OptionLine* line = &lines[index];
        if (index == LineServer) {
            if (o->server[0]) written = std::fprintf(file, "%s %s\n", line->key, o->server) > 0 && written;
            continue;
        }
        int32_t value = lineValue(o, index);
        // A scaling left to the art is no choice, and is written as none.
        if (index == FieldScaling && value == ScalingByArt) continue;
        if (line->words) written = std::fprintf(file, "%s %s\n", line->key, line->words[value]) > 0 && written;
        else written = std::fprintf(file, "%s %d\n", line->key, value) > 0 && written;
    }
    return std::fwrite(unknownLines, 1, unknownLength, file) == unknownLength && written;
}

// How the options file was taken.
enum OptionsVerdict {
    OptionsTaken,   // read whole
    OptionsAbsent,  // no file
    OptionsDamaged, // read, but a line or the header was wrong: each such option at its default
    OptionsUnfit,   // a folder, a device, too large or unreadable: the defaults, and never written over
    OptionsNewer,   // a newer version's: what this version knows of it is taken, and it is never written
};

// Reads the file at path into *o; why it was not taken whole in *reason and the first wrong line in
// *badLine.
static OptionsVerdict readFile(const char* path, PlayOptions* o, const char** reason, int32_t* badLine) {
    *o = defaultOptions();
    *badLine = 0;
    *reason = nullptr;
    unknownLength = 0;
    if (!filePresent(path)) return OptionsAbsent;
    FileFailure why = FileOpened;
    FILE* file = fileOpenRegular(path, "r", MaxOptionsBytes, &why);
    if (!file) {
        *reason = fileFailureText(why);
        return why == FileMissing ? OptionsAbsent : OptionsUnfit;
    }
    int32_t version = 0;
    bool taken = readOptions(file, o, badLine, &version);
    std::fclose(file);
    if (version > OptionsVersion) return OptionsNewer;
    if (!taken) *reason = "damaged";
    return taken ? OptionsTaken : OptionsDamaged;
}

// Says what was not taken of a file that stands there, in one line.
static void tellUnread(const char* path, OptionsVerdict verdict, const char* reason, int32_t badLine) {
    switch (verdict) {
    case OptionsTaken:
    case OptionsAbsent: return;
    case OptionsDamaged:
        if (badLine > 1) std::fprintf(stderr, "%s is damaged at line %d: that line's option is at its default\n", path, badLine);
        else std::fprintf(stderr, "%s is damaged: playing with the default options\n", path);
        return;
    case OptionsUnfit:
        std::fprintf(stderr, "%s is %s: playing with the default options, which will not be saved\n", path, reason);
        return;
    case OptionsNewer:
        std::fprintf(stderr, "%s was written by a newer version of Void Magpie: it is left as it is, and changes to "
                     "the options will not be saved\n", path);
        return;
    }
}

static void readTarget(const char* target) {
    const char* reason = nullptr;
    int32_t badLine = 0;
    OptionsVerdict verdict = readFile(target, &a.options, &reason, &badLine);
    tellUnread(target, verdict, reason, badLine);
    a.optionsSaved.leftAlone = verdict == OptionsUnfit || verdict == OptionsNewer;
}

static bool writeOptionsData(FILE* file, const void* o) {
    return writeOptions(file, static_cast<const PlayOptions*>(o));
}

// A copy that could not take the lock as it closed keeps its options whole; the next start takes
// them as a save would have. The unknown lines are the file's, read again when they are saved.
static bool writePending(FILE* file, const void*) {
    unknownLength = 0;
    return writeOptions(file, &a.options);
}

static PendingOutcome takePending(const SavedFile* file, const SavedPaths* paths, const char* path) {
    PlayOptions kept;
    const char* reason;
    int32_t badLine;
    if (readFile(path, &kept, &reason, &badLine) != OptionsTaken) return PendingBroken;
    if (a.options.reachedWave > kept.reachedWave) kept.reachedWave = a.options.reachedWave;
    PlayOptions disk;
    readFile(paths->target, &disk, &reason, &badLine); // for its unknown lines
    if (!writeSavedFile(file, paths, writeOptionsData, &kept)) return PendingWaits;
    a.options = kept;
    return PendingSaved;
}

// Another copy may have gone further since this one read the file, or a newer version written it.
static void saveLocked(const SavedFile* file, const SavedPaths* paths) {
    PlayOptions disk;
    const char* reason;
    int32_t badLine;
    OptionsVerdict verdict = readFile(paths->target, &disk, &reason, &badLine);
    if (verdict == OptionsNewer || verdict == OptionsUnfit) {
        tellUnread(paths->target, verdict, reason, badLine);
        a.optionsSaved.leftAlone = true;
        return;
    }
    if (disk.reachedWave > a.options.reachedWave) a.options.reachedWave = disk.reachedWave;
    writeSavedFile(file, paths, writeOptionsData, &a.options);
}

static const SavedFile optionsFile = {"options", "the options", &a.optionsSaved, readTarget, saveLocked,
                                      writePending, takePending};

void loadOptions() {
    a.options = defaultOptions();
    loadSavedFile(&optionsFile);
    if (!a.prefPath) return;
    // A new player's folder has neither file, and nothing is amiss; a folder with arcade.txt has lost
    // its options (unless a closing copy's were saved just now), or comes from a version before them.
    char* target = filePath(a.prefPath, "options.txt");
    char* arcade = filePath(a.prefPath, "arcade.txt");
    if (target && arcade && !filePresent(target) && filePresent(arcade))
        std::fprintf(stderr, "%s is missing: playing with the default options\n", target);
    std::free(target);
    std::free(arcade);
}

bool setScoreServer(const char* address) {
    if (!serverText(address, a.options.server)) return false;
    saveOptions();
    return true;
}

void saveOptions(int32_t lockSeconds) {
    saveSavedFile(&optionsFile, lockSeconds);
}
