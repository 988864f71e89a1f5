#include "persist/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "game/formation.h"
#include "platform/file.h"

// Large enough for any hand-edited options file; past this it is not one.
static const long long MaxOptionsBytes = 64 << 10;

enum { OptionsVersion = 1 }; // the header's version this game writes and fully knows

static const char* const scalingWords[] = {"sharp", "fill", nullptr};
static const char* const touchWords[] = {"follow", "buttons", nullptr};
// The game speed in per cent, by the tenths taken off it.
static const char* const speedWords[] = {"100", "90", "80", "70", "60", "50", nullptr};

// One line of the file: its key, the field it sets and the values it takes. A field written as a
// word takes the index of its word in `words`.
struct OptionLine {
    const char* key;
    int32_t low, high;
    const char* const* words;
};

enum OptionField { FieldMusic, FieldEffects, FieldFullscreen, FieldScaling, FieldRumble, FieldReached, FieldTouch,
                  FieldSpeed, FieldAutoFire, FieldFewerFlashes, Fields };

static const OptionLine lines[Fields] = {
    {"music", 0, VolumeSteps, nullptr},  {"effects", 0, VolumeSteps, nullptr}, {"fullscreen", 0, 1, nullptr},
    {"scaling", 0, 1, scalingWords},     {"rumble", 0, 1, nullptr},            {"reached", 1, Waves, nullptr},
    {"touch", 0, 1, touchWords},         {"speed", 0, MostSlowSteps, speedWords},  {"autofire", 0, 1, nullptr},
    {"fewerflashes", 0, 1, nullptr},
};

static int32_t fieldValue(const PlayOptions* o, int32_t field) {
    switch (static_cast<OptionField>(field)) {
    case FieldMusic: return o->musicVolume;
    case FieldEffects: return o->effectsVolume;
    case FieldFullscreen: return o->fullscreen ? 1 : 0;
    case FieldScaling: return o->scaling;
    case FieldRumble: return o->rumble ? 1 : 0;
    case FieldReached: return o->reachedWave;
    case FieldTouch: return o->touch;
    case FieldSpeed: return o->slowSteps;
    case FieldAutoFire: return o->autoFire ? 1 : 0;
    case FieldFewerFlashes: return o->fewerFlashes ? 1 : 0;
    case Fields: break;
    }
    return 0;
}

static void setField(PlayOptions* o, int32_t field, int32_t value) {
    switch (static_cast<OptionField>(field)) {
    case FieldMusic: o->musicVolume = value; break;
    case FieldEffects: o->effectsVolume = value; break;
    case FieldFullscreen: o->fullscreen = value != 0; break;
    case FieldScaling: o->scaling = value; break;
    case FieldRumble: o->rumble = value != 0; break;
    case FieldReached: o->reachedWave = value; break;
    case FieldTouch: o->touch = value; break;
    case FieldSpeed: o->slowSteps = value; break;
    case FieldAutoFire: o->autoFire = value != 0; break;
    case FieldFewerFlashes: o->fewerFlashes = value != 0; break;
    case Fields: break;
    }
}

PlayOptions defaultOptions() {
    return PlayOptions{VolumeSteps, VolumeSteps, false, ScalingSharp, true, 1, TouchFollow, 0, false, false};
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
    char key[32], value[32], extra[2];
    int count = std::sscanf(text, "%31s %31s %1s", key, value, extra);
    if (count <= 0) return true; // a blank line
    if (count != 2) return false;
    for (int32_t field = 0; field < Fields; field++) {
        if (std::strcmp(key, lines[field].key) != 0) continue;
        int32_t number;
        if (!parseValue(&lines[field], value, &number)) return false;
        setField(o, field, number);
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
    char text[128];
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
    for (int32_t field = 0; field < Fields; field++) {
        const OptionLine* line = &lines[field];
        int32_t value = fieldValue(o, field);
        if (line->words) written = std::fprintf(file, "%s %s\n", line->key, line->words[value]) > 0 && written;
        else written = std::fprintf(file, "%s %d\n", line->key, value) > 0 && written;
    }
    return std::fwrite(unknownLines, 1, unknownLength, file) == unknownLength && written;
}

struct OptionPaths {
    char* target;
    char* temporary;
    char* lock;
};

static OptionPaths optionPaths() {
    return {filePath(a.prefPath, "options.txt"), filePath(a.prefPath, "options.new"),
            filePath(a.prefPath, "arcade.lock")};
}

static void freePaths(OptionPaths* paths) {
    std::free(paths->target);
    std::free(paths->temporary);
    std::free(paths->lock);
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

// A copy that could not take the lock as it closed keeps its options in "options-pending-<n>.txt", for
// the next start to take as a save would.
static const char PendingStem[] = "options-pending";
static const char PendingSuffix[] = ".txt";

static bool writeFile(const OptionPaths* paths, const PlayOptions* o);

// Under the lock, at the start: the options closing copies kept aside are taken, as their save would
// have, and saved; one cut short is dropped, one still being written is left. True when one was taken.
static bool takePending(const OptionPaths* paths) {
    bool taken = false;
    for (int32_t number = 1; number <= FileNumbered; number++) {
        char* path = fileNumberedPath(a.prefPath, PendingStem, PendingSuffix, number);
        if (!path || !filePresent(path) || fileInUse(path)) {
            std::free(path);
            continue;
        }
        PlayOptions kept;
        const char* reason;
        int32_t badLine;
        if (readFile(path, &kept, &reason, &badLine) == OptionsTaken) {
            if (a.options.reachedWave > kept.reachedWave) kept.reachedWave = a.options.reachedWave;
            PlayOptions disk;
            readFile(paths->target, &disk, &reason, &badLine); // for its unknown lines
            if (writeFile(paths, &kept)) {
                a.options = kept;
                taken = true;
                std::fprintf(stderr, "The options kept in %s are saved now\n", path);
                fileRemove(path);
            }
        } else {
            fileRemove(path);
        }
        std::free(path);
    }
    return taken;
}

void loadOptions() {
    a.options = defaultOptions();
    a.optionsLeftAlone = false;
    if (!a.prefPath) return;
    OptionPaths paths = optionPaths();
    if (!paths.target || !paths.temporary || !paths.lock) {
        freePaths(&paths);
        return;
    }
    // A new player's folder has neither file, and nothing is amiss; a folder with arcade.txt has
    // lost its options, or comes from a version before them.
    char* arcade = filePath(a.prefPath, "arcade.txt");
    bool played = arcade && filePresent(arcade);
    std::free(arcade);
    intptr_t held = 0;
    bool locked = fileLock(paths.lock, &held) == LockTaken;
    const char* reason = nullptr;
    int32_t badLine = 0;
    OptionsVerdict verdict = readFile(paths.target, &a.options, &reason, &badLine);
    bool kept = verdict == OptionsTaken || verdict == OptionsAbsent || verdict == OptionsDamaged;
    if (locked && kept && takePending(&paths)) verdict = OptionsTaken;
    // Only a save that ended half-way leaves the temporary file, and no save runs without the lock.
    if (locked) fileRemoveLeftovers(a.prefPath, "options");
    if (locked) fileUnlock(held);
    if (verdict == OptionsAbsent && played) std::fprintf(stderr, "%s is missing: playing with the default options\n", paths.target);
    tellUnread(paths.target, verdict, reason, badLine);
    a.optionsLeftAlone = verdict == OptionsUnfit || verdict == OptionsNewer;
    freePaths(&paths);
}

static void tellOptionsFailure(int reason) {
    if (a.optionsTold) return;
    a.optionsTold = true;
    std::fprintf(stderr, "Cannot save the options in %s (%s)\n", a.prefPath,
                 reason ? std::strerror(reason) : "the file could not be written");
}

static bool writePending(FILE* file, const void*) {
    unknownLength = 0;
    return writeOptions(file, &a.options);
}

static char* keepPending() {
    return fileWriteNumbered(a.prefPath, PendingStem, PendingSuffix, writePending, nullptr);
}

static void tellOptionsBusy(bool atExit) {
    if (atExit) {
        char* kept = keepPending();
        if (kept)
            std::fprintf(stderr, "Cannot save the options in %s now: another copy of Void Magpie holds arcade.lock; "
                         "they are kept in %s and saved at the next start\n", a.prefPath, kept);
        else
            std::fprintf(stderr, "Cannot save the options in %s: another copy of Void Magpie held arcade.lock until "
                         "this one closed; the changes are lost\n", a.prefPath);
        std::free(kept);
        return;
    }
    if (a.optionsTold) return;
    a.optionsTold = true;
    std::fprintf(stderr, "Cannot save the options in %s now: another copy of Void Magpie holds arcade.lock; the "
                 "changes wait for the next save\n", a.prefPath);
}

static bool writeOptionsData(FILE* file, const void* o) {
    return writeOptions(file, static_cast<const PlayOptions*>(o));
}

static bool writeFile(const OptionPaths* paths, const PlayOptions* o) {
    bool saved = fileWriteWhole(paths->temporary, paths->target, writeOptionsData, o);
    if (!saved) tellOptionsFailure(errno);
    return saved;
}

void saveOptions(int32_t lockSeconds) {
    if (!a.prefPath || a.optionsLeftAlone) return;
    OptionPaths paths = optionPaths();
    intptr_t held = 0;
    LockOutcome lock = LockAbsent;
    for (int32_t waited = 0; paths.target && paths.temporary && paths.lock && waited < lockSeconds; waited++) {
        errno = 0;
        lock = fileLock(paths.lock, &held);
        if (lock != LockBusy) break;
    }
    if (!paths.target || !paths.temporary || !paths.lock) {
        tellOptionsFailure(ENOMEM);
    } else if (lock == LockBusy) {
        tellOptionsBusy(lockSeconds > 1);
    } else if (lock == LockAbsent) {
        // Without the lock another copy could be saving at the same time: nothing is written.
        tellOptionsFailure(errno == EISDIR ? EISDIR : errno ? errno : EACCES);
    } else {
        // Another copy may have gone further since this one read the file, or a newer version written it.
        PlayOptions disk;
        const char* reason;
        int32_t badLine;
        OptionsVerdict verdict = readFile(paths.target, &disk, &reason, &badLine);
        if (verdict == OptionsNewer || verdict == OptionsUnfit) {
            tellUnread(paths.target, verdict, reason, badLine);
            a.optionsLeftAlone = true;
        } else {
            if (disk.reachedWave > a.options.reachedWave) a.options.reachedWave = disk.reachedWave;
            writeFile(&paths, &a.options);
        }
    }
    if (lock == LockTaken) fileUnlock(held);
    freePaths(&paths);
}
