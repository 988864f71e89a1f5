#include "persist/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/file.h"
#include "shell/state.h"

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

// Reads at most ten entry lines, stopping at the first that does not parse. Entries without a score or
// a wave are skipped and the ones after them close up, so the empty entries stay at the end, where the
// insertion of a new run and the next save expect them.
static void readHallOfFame(FILE* file) {
    int kept = 0;
    for (int line = 0; line < HallEntries; line++) {
        int score, wave;
        char name[65] = {};
        if (std::fscanf(file, "%d %d %64s", &score, &wave, name) != 3) return;
        if (score <= 0 || wave <= 0) continue;
        HighScore* entry = &a.settings.hallOfFame[kept++];
        entry->score = score;
        entry->wave = wave;
        std::memcpy(entry->name, name, sizeof name);
    }
}

void loadSettings() {
    setDefaults();
    if (!a.prefPath) return;
    char* path = filePath(a.prefPath, "arcade.txt");
    FILE* file = fileOpen(path, "r");
    std::free(path);
    if (!file) return;
    if (readHeader(file)) readHallOfFame(file);
    std::fclose(file);
}

// Header and entry lines up to the first empty entry; false when a write failed.
static bool writeSettings(FILE* file) {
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
    FILE* file = target ? fileOpen(temporary, "w") : nullptr;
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
