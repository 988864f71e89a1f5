#include "persist/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "game/formation.h"
#include "platform/file.h"

// Large enough for any hand-edited options file; past this it is not one.
static const long long MaxOptionsBytes = 64 << 10;

static const char* const scalingWords[] = {"sharp", "fill", nullptr};

// One line of the file: its key, the field it sets and the values it takes. A field written as a
// word takes the index of its word in `words`.
struct OptionLine {
    const char* key;
    int32_t low, high;
    const char* const* words;
};

enum OptionField { FieldMusic, FieldEffects, FieldFullscreen, FieldScaling, FieldRumble, FieldReached, Fields };

static const OptionLine lines[Fields] = {
    {"music", 0, VolumeSteps, nullptr},  {"effects", 0, VolumeSteps, nullptr}, {"fullscreen", 0, 1, nullptr},
    {"scaling", 0, 1, scalingWords},     {"rumble", 0, 1, nullptr},            {"reached", 1, Waves, nullptr},
};

static int32_t fieldValue(const PlayOptions* o, int32_t field) {
    switch (static_cast<OptionField>(field)) {
    case FieldMusic: return o->musicVolume;
    case FieldEffects: return o->effectsVolume;
    case FieldFullscreen: return o->fullscreen ? 1 : 0;
    case FieldScaling: return o->scaling;
    case FieldRumble: return o->rumble ? 1 : 0;
    case FieldReached: return o->reachedWave;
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
    case Fields: break;
    }
}

PlayOptions defaultOptions() {
    return PlayOptions{VolumeSteps, VolumeSteps, false, ScalingSharp, true, 1};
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

// One "key value" line; keys this version does not know are left for the version that wrote them.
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
    }
    return true;
}

bool readOptions(FILE* file, PlayOptions* o, int32_t* badLine) {
    *o = defaultOptions();
    *badLine = 0;
    char text[128];
    int version = 0;
    char extra[2];
    if (!std::fgets(text, sizeof text, file) || std::sscanf(text, "VMOPTIONS %d %1s", &version, extra) != 1 ||
        version < 1) {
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
    bool written = std::fprintf(file, "VMOPTIONS 1\n") > 0;
    for (int32_t field = 0; field < Fields; field++) {
        const OptionLine* line = &lines[field];
        int32_t value = fieldValue(o, field);
        if (line->words) written = std::fprintf(file, "%s %s\n", line->key, line->words[value]) > 0 && written;
        else written = std::fprintf(file, "%s %d\n", line->key, value) > 0 && written;
    }
    return written;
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

// Reads the file at path; false, with why in *reason, when it is missing or is not taken whole.
static bool readFile(const char* path, PlayOptions* o, const char** reason, int32_t* badLine) {
    *o = defaultOptions();
    *badLine = 0;
    FileFailure why = FileOpened;
    FILE* file = fileOpenRegular(path, "r", MaxOptionsBytes, &why);
    *reason = file ? nullptr : fileFailureText(why);
    if (!file) return false;
    bool taken = readOptions(file, o, badLine);
    std::fclose(file);
    if (!taken) *reason = "damaged";
    return taken;
}

void loadOptions() {
    a.options = defaultOptions();
    if (!a.prefPath) return;
    OptionPaths paths = optionPaths();
    const char* reason = nullptr;
    int32_t badLine = 0;
    // A new player's folder has neither file, and nothing is amiss; a folder with arcade.txt has
    // lost its options, or comes from a version before them.
    char* arcade = filePath(a.prefPath, "arcade.txt");
    bool played = arcade && filePresent(arcade);
    std::free(arcade);
    bool taken = !paths.target || readFile(paths.target, &a.options, &reason, &badLine);
    if (!taken && (played || filePresent(paths.target))) {
        if (badLine > 1)
            std::fprintf(stderr, "%s is damaged at line %d: that line's option is at its default\n", paths.target,
                         badLine);
        else
            std::fprintf(stderr, "%s is %s: playing with the default options\n", paths.target, reason);
    }
    freePaths(&paths);
}

static void tellOptionsFailure(int reason) {
    if (a.optionsTold) return;
    a.optionsTold = true;
    std::fprintf(stderr, "Cannot save the options in %s (%s)\n", a.prefPath,
                 reason ? std::strerror(reason) : "the file could not be written");
}

static bool writeOptionsData(FILE* file, const void* o) {
    return writeOptions(file, static_cast<const PlayOptions*>(o));
}

static bool writeFile(const OptionPaths* paths, const PlayOptions* o) {
    bool saved = fileWriteWhole(paths->temporary, paths->target, writeOptionsData, o);
    if (!saved) tellOptionsFailure(errno);
    return saved;
}

void saveOptions() {
    if (!a.prefPath) return;
    OptionPaths paths = optionPaths();
    intptr_t held = 0;
    LockOutcome lock = paths.target && paths.temporary && paths.lock ? fileLock(paths.lock, &held) : LockAbsent;
    if (!paths.target || !paths.temporary) {
        tellOptionsFailure(ENOMEM);
    } else if (lock != LockBusy) {
        // Another copy may have gone further since this one read the file.
        PlayOptions disk;
        const char* reason;
        int32_t badLine;
        readFile(paths.target, &disk, &reason, &badLine);
        if (disk.reachedWave > a.options.reachedWave) a.options.reachedWave = disk.reachedWave;
        writeFile(&paths, &a.options);
    }
    if (lock == LockTaken) fileUnlock(held);
    freePaths(&paths);
}
