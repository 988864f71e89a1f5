#include "persist/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "persist/hall.h"
#include "persist/saved_file.h"
#include "platform/file.h"

static const int32_t defaultBindings[Bindings] = {29, 27, 44}; // Z, X, Space

// Ten entries take about a kilobyte; a hand-edited file of ten thousand, under a megabyte. Past this
// it is not a preferences file, and is not read line by line.
static const long long MaxFileBytes = 16 << 20;

int32_t defaultBinding(int32_t binding) { return defaultBindings[binding]; }

static void setDefaults(Settings* s) {
    std::memset(s, 0, sizeof *s);
    s->mouseControl = true;
    s->soundEffects = true;
    std::memcpy(s->bindings, defaultBindings, sizeof defaultBindings);
}

static bool validBindings(int left, int right, int fire) {
    bool inRange = validScancode(left) && validScancode(right) && validScancode(fire);
    return inRange && left != right && left != fire && right != fire;
}

// Takes the header line. Bad values fall back alone.
static FileVerdict readHeader(FILE* file, Settings* s) {
    char line[128];
    if (!std::fgets(line, sizeof line, file)) return FileAbsent;
    // Many editors begin a UTF-8 file with a byte-order mark.
    const char* text = std::strncmp(line, "\xEF\xBB\xBF", 3) == 0 ? line + 3 : line;
    int version, mouse, sound, grey, ship, left, right, fire, language;
    int count = std::sscanf(text, "VM%d %d %d %d %d %d %d %d %d", &version, &mouse, &sound, &grey, &ship, &left,
                            &right, &fire, &language);
    if (count >= 1 && version > 3) return FileNewer;
    if (count < 8) return FileRejected;
    if (version == 3) {
        if (count < 9) return FileRejected;
        if (language >= 0 && language <= 6) s->language = language;
    } else if (version != 1 && version != 2) {
        return FileRejected;
    }
    // Version 1 wrote the arrow keys as its defaults; those players get today's defaults instead.
    if (version == 1 && left == 80 && right == 79 && fire == 44) {
        left = defaultBindings[BindLeft];
        right = defaultBindings[BindRight];
    }
    s->mouseControl = mouse != 0;
    s->soundEffects = sound != 0;
    s->grayscale = grey != 0;
    if (ship >= 0 && ship <= 5) s->shipModel = ship;
    if (validBindings(left, right, fire)) {
        s->bindings[BindLeft] = left;
        s->bindings[BindRight] = right;
        s->bindings[BindFire] = fire;
    }
    return FileTaken;
}

// A hand-edited name may be longer than the 64 bytes a name holds: it is cut before the character that
// would cross the limit (a malformed tail, at the limit itself), and the whole token is used up so
// that the next line is read as the next entry.
static void readName(FILE* file, char* name) {
    // Nothing is stored, so the count is always 0; the end of the file shows at the next read.
    int stored = std::fscanf(file, "%*[^ \t\n\v\f\r]");
    (void)stored;
    if (std::strlen(name) <= 64) return;
    size_t cut = 64;
    auto continuation = [name](size_t at) { return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80; };
    while (cut > 60 && continuation(cut)) cut--;
    if (continuation(cut)) cut = 64;
    std::memset(name + cut, 0, 66 - cut);
}

// Reads the entry lines up to the first that does not parse, and keeps the best ten: a hand-edited file
// may list its runs in any number and order, but name entry and the hall-of-fame screen rely on the best
// first, equal scores in the file's order. Entries without a score or a wave are skipped, so the empty
// entries stay at the end, where the insertion of a new run and the next save expect them. A name token
// is text up to white space, so a NUL byte may be inside it: the name ends there, and an entry whose
// name is then empty is skipped too, since it would be saved as a line that no longer parses.
static void readHallOfFame(FILE* file, Settings* s) {
    int32_t kept = 0;
    for (;;) {
        HighScore entry = {};
        char name[66] = {};
        if (std::fscanf(file, "%d %d %65s", &entry.score, &entry.wave, name) != 3) return;
        readName(file, name);
        if (entry.score <= 0 || entry.wave <= 0 || name[0] == 0) continue;
        std::memcpy(entry.name, name, std::strlen(name)); // the bytes after a NUL inside it stay zero
        rankEntry(s->hallOfFame, &kept, &entry);
    }
}

static FileVerdict readInto(FILE* file, Settings* s) {
    setDefaults(s);
    FileVerdict verdict = readHeader(file, s);
    if (verdict == FileTaken) readHallOfFame(file, s);
    else setDefaults(s);
    return verdict;
}

FileVerdict readSettings(FILE* file) {
    return readInto(file, &a.settings);
}

static bool writeTo(FILE* file, const Settings* s) {
    bool written = std::fprintf(file, "VM3 %d %d %d %d %d %d %d %d\n", s->mouseControl ? 1 : 0,
                                s->soundEffects ? 1 : 0, s->grayscale ? 1 : 0, s->shipModel, s->bindings[BindLeft],
                                s->bindings[BindRight], s->bindings[BindFire], s->language) > 0;
    for (const HighScore& entry : s->hallOfFame) {
        if (entry.score == 0) break;
        written = std::fprintf(file, "%d %d %s\n", entry.score, entry.wave, entry.name) > 0 && written;
    }
    return written;
}

bool writeSettings(FILE* file) {
    return writeTo(file, &a.settings);
}

// The first free name "arcade.txt.bad-<n>" beside the file; none when all are taken.
static char* asideName(const char* target) {
    for (int n = 1; n <= 999; n++) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".bad-%d", n);
        char* name = filePath(target, suffix);
        if (!name || !filePresent(name)) return name;
        std::free(name);
    }
    return nullptr;
}

// A file that is not ours to read is moved out of the way, never over an earlier one, so that saving
// cannot destroy it; when it cannot be moved, nothing is written.
static void keepAside(const char* target, const char* reason) {
    char* aside = asideName(target);
    errno = 0;
    if (aside && fileReplace(target, aside)) {
        std::fprintf(stderr, "Cannot read %s (%s): kept as %s; playing with the default preferences\n", target,
                     reason, aside);
    } else {
        a.saves.file.leftAlone = true;
        std::fprintf(stderr, "Cannot read %s (%s) nor keep it aside (%s): playing with the default preferences, "
                     "which will not be saved\n", target, reason, errno ? std::strerror(errno) : "no free name");
    }
    std::free(aside);
}

static void leaveNewerFile(const char* target) {
    bool told = a.saves.file.leftAlone;
    a.saves.file.leftAlone = true;
    if (told) return;
    std::fprintf(stderr, "%s was written by a newer version of Void Magpie: playing with the default preferences, "
                 "which will not be saved\n", target);
}

// Why a file that stands there was not opened, in a few words.
static const char* unfitReason(FileFailure why, int error) {
    if (why == FileMissing) return "a link to nothing"; // present, yet nothing to open
    if (why == FileUnreadable) return error ? std::strerror(error) : "it cannot be opened";
    return fileFailureText(why);
}

// Reads the file at target into *into, the defaults when it is absent or not taken. A file that cannot be
// taken is kept aside, and a newer version's is left alone from now on: both are said.
static FileVerdict readFile(const char* target, Settings* into) {
    setDefaults(into);
    if (!filePresent(target)) return FileAbsent;
    FileFailure why = FileOpened;
    errno = 0;
    FILE* file = fileOpenRegular(target, "r", MaxFileBytes, &why);
    const char* reason = file ? nullptr : unfitReason(why, errno);
    FileVerdict verdict = file ? readInto(file, into) : FileRejected;
    if (file) std::fclose(file);
    if (verdict == FileRejected) keepAside(target, reason ? reason : "its first line is not a Void Magpie header");
    if (verdict == FileNewer) leaveNewerFile(target);
    return verdict;
}

static void readTarget(const char* target) {
    readFile(target, &a.settings);
}

// Writes the settings through a fresh temporary file that reaches the disk before it replaces the old
// one: with delayed allocation a crash soon after the rename could otherwise leave an empty file and lose
// the whole hall of fame.
static bool writeSettingsData(FILE* file, const void* s) {
    return writeTo(file, static_cast<const Settings*>(s));
}

// A copy that could not take the lock as it closed keeps its settings, and what it last knew of the
// file, in a pending file of its own, for the next start to merge as a save would. The closing line
// tells a whole file from one cut by a crash.
static const char PendingEnd[] = "END\n";

// The changes, then the file as this copy knew it (the base the next start merges against).
static bool writePending(FILE* file, const void*) {
    Settings known = a.saves.known;
    if (a.saves.hallCleared) std::memset(known.hallOfFame, 0, sizeof known.hallOfFame);
    return writeTo(file, &a.settings) && writeTo(file, &known) && std::fputs(PendingEnd, file) >= 0;
}

// Reads a pending file whole: this copy's settings and what it knew, then the closing line.
static bool readPending(const char* path, Settings* mine, Settings* known) {
    FILE* file = fileOpenRegular(path, "r", MaxFileBytes);
    if (!file) return false;
    char end[8] = {};
    bool whole = readInto(file, mine) == FileTaken && readInto(file, known) == FileTaken &&
                 std::fgets(end, sizeof end, file) && std::strcmp(end, PendingEnd) == 0;
    std::fclose(file);
    return whole;
}

static PendingOutcome takePending(const SavedFile* file, const SavedPaths* paths, const char* path) {
    Settings mine, known;
    if (!readPending(path, &mine, &known)) return PendingBroken;
    Settings merged = mergeSettings(&mine, &known, &a.settings, false);
    if (!writeSavedFile(file, paths, writeSettingsData, &merged)) return PendingWaits;
    a.settings = merged;
    return PendingSaved;
}

// Under the lock the file is read again, so what other copies saved since this one read it is merged
// in, and nothing this copy has not seen is overwritten.
static void saveLocked(const SavedFile* file, const SavedPaths* paths) {
    Settings disk;
    FileVerdict verdict = readFile(paths->target, &disk);
    if (a.saves.file.leftAlone) return;
    Settings merged = mergeSettings(&a.settings, &a.saves.known, verdict == FileTaken ? &disk : nullptr,
                                    a.saves.hallCleared);
    if (!writeSavedFile(file, paths, writeSettingsData, &merged)) return;
    // The hall on screen shows the other copies' entries too; the other settings stay this copy's, and
    // what it has now counts as known, so only its later changes override another copy's.
    std::memcpy(a.settings.hallOfFame, merged.hallOfFame, sizeof merged.hallOfFame);
    a.saves.known = a.settings;
    a.saves.hallCleared = false;
    a.saves.file.busyTold = false;
}

static const SavedFile arcadeFile = {"arcade", "the preferences and scores", &a.saves.file, readTarget,
                                     saveLocked, writePending, takePending};

void loadSettings() {
    setDefaults(&a.settings);
    a.saves.hallCleared = false;
    loadSavedFile(&arcadeFile);
    a.saves.known = a.settings;
}

void save(int32_t lockSeconds) {
    saveSavedFile(&arcadeFile, lockSeconds);
}

void clearHallOfFame() {
    std::memset(a.settings.hallOfFame, 0, sizeof a.settings.hallOfFame);
    a.saves.hallCleared = true;
}
