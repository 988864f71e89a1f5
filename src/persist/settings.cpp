#include "persist/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/file.h"
#include "core/state.h"

static const int32_t defaultBindings[Bindings] = {29, 27, 44}; // Z, X, Space

static void setDefaults() {
    std::memset(&a.settings, 0, sizeof a.settings);
    a.settings.mouseControl = true;
    a.settings.soundEffects = true;
    std::memcpy(a.settings.bindings, defaultBindings, sizeof defaultBindings);
}

static bool validBindings(int left, int right, int fire) {
    bool inRange = validScancode(left) && validScancode(right) && validScancode(fire);
    return inRange && left != right && left != fire && right != fire;
}

// Takes the header line; false when the whole file is to be ignored. Bad values fall back alone.
static bool readHeader(FILE* file) {
    char line[128];
    if (!std::fgets(line, sizeof line, file)) return false;
    int version, mouse, sound, grey, ship, left, right, fire, language;
    int count = std::sscanf(line, "VM%d %d %d %d %d %d %d %d %d", &version, &mouse, &sound, &grey, &ship, &left,
                            &right, &fire, &language);
    if (count < 8) return false;
    if (version == 3) {
        if (count < 9) return false;
        if (language >= 0 && language <= 6) a.settings.language = language;
    } else if (version != 1 && version != 2) {
        return false;
    }
    // Version 1 wrote the arrow keys as its defaults; those players get today's defaults instead.
    if (version == 1 && left == 80 && right == 79 && fire == 44) {
        left = defaultBindings[BindLeft];
        right = defaultBindings[BindRight];
    }
    a.settings.mouseControl = mouse != 0;
    a.settings.soundEffects = sound != 0;
    a.settings.grayscale = grey != 0;
    if (ship >= 0 && ship <= 5) a.settings.shipModel = ship;
    if (validBindings(left, right, fire)) {
        a.settings.bindings[BindLeft] = left;
        a.settings.bindings[BindRight] = right;
        a.settings.bindings[BindFire] = fire;
    }
    return true;
}

// A hand-edited file may list its runs in any order, but name entry and the hall-of-fame screen rely on
// the best first: each entry goes after those that scored at least as much, so equal scores keep the
// file's order and a file the program wrote keeps its own.
static void keepEntry(int kept, int score, int wave, const char* name) {
    HighScore* table = a.settings.hallOfFame;
    int i = kept;
    while (i > 0 && table[i - 1].score < score) i--;
    std::memmove(&table[i + 1], &table[i], sizeof(HighScore) * (kept - i));
    HighScore* entry = &table[i];
    std::memset(entry, 0, sizeof *entry);
    entry->score = score;
    entry->wave = wave;
    std::strcpy(entry->name, name);
}

// Reads at most ten entry lines, stopping at the first that does not parse. Entries without a score or
// a wave are skipped and the ones after them close up, so the empty entries stay at the end, where the
// insertion of a new run and the next save expect them. A name token is text up to white space, so a
// NUL byte may be inside it: the name ends there, and an entry whose name is then empty is skipped too,
// since it would be saved as a line that no longer parses.
static void readHallOfFame(FILE* file) {
    int kept = 0;
    for (int line = 0; line < HallEntries; line++) {
        int score, wave;
        char name[65] = {};
        if (std::fscanf(file, "%d %d %64s", &score, &wave, name) != 3) return;
        if (score <= 0 || wave <= 0 || name[0] == 0) continue;
        keepEntry(kept++, score, wave, name);
    }
}

void readSettings(FILE* file) {
    setDefaults();
    if (readHeader(file)) readHallOfFame(file);
}

void loadSettings() {
    setDefaults();
    if (!a.prefPath) return;
    char* path = filePath(a.prefPath, "arcade.txt");
    FILE* file = fileOpen(path, "r");
    std::free(path);
    if (!file) return;
    readSettings(file);
    std::fclose(file);
}

bool writeSettings(FILE* file) {
    const Settings* s = &a.settings;
    bool written = std::fprintf(file, "VM3 %d %d %d %d %d %d %d %d\n", s->mouseControl ? 1 : 0,
                                s->soundEffects ? 1 : 0, s->grayscale ? 1 : 0, s->shipModel, s->bindings[BindLeft],
                                s->bindings[BindRight], s->bindings[BindFire], s->language) > 0;
    for (const HighScore& entry : s->hallOfFame) {
        if (entry.score == 0) break;
        written = std::fprintf(file, "%d %d %s\n", entry.score, entry.wave, entry.name) > 0 && written;
    }
    return written;
}

// Said once a run: a read-only or full folder must not go unnoticed, nor fill the terminal.
static void tellSaveFailure(int reason) {
    if (a.saveFailureTold) return;
    a.saveFailureTold = true;
    std::fprintf(stderr, "Cannot save the preferences and scores in %s (%s)\n",
                 a.prefPath, reason ? std::strerror(reason) : "the file could not be written");
}

void save() {
    if (!a.prefPath) return;
    char* target = filePath(a.prefPath, "arcade.txt");
    char* temporary = filePath(a.prefPath, "arcade.new");
    errno = 0;
    FILE* file = target ? fileOpen(temporary, "wb") : nullptr;
    bool saved = false;
    if (file) {
        // The new data must be on the disk before the rename: with delayed allocation a crash soon after
        // it could otherwise leave an empty "arcade.txt" and lose the whole hall of fame.
        bool written = writeSettings(file);
        bool committed = fileCommit(file) && written;
        saved = committed && fileReplace(temporary, target);
    }
    int reason = errno;
    if (file && !saved) fileRemove(temporary);
    if (!saved) tellSaveFailure(reason);
    std::free(target);
    std::free(temporary);
}
