#include "persist/hall.h"

#include <cstring>

void rankEntry(HighScore* table, int32_t* kept, const HighScore* entry) {
    int32_t i = *kept;
    while (i > 0 && table[i - 1].score < entry->score) i--;
    if (i == HallEntries) return;
    int32_t last = *kept < HallEntries ? *kept : HallEntries - 1;
    std::memmove(&table[i + 1], &table[i], sizeof(HighScore) * (last - i));
    table[i] = *entry;
    if (*kept < HallEntries) (*kept)++;
}

static bool sameEntry(const HighScore* x, const HighScore* y) {
    return x->score == y->score && x->wave == y->wave && std::strcmp(x->name, y->name) == 0;
}

// How many of the first count entries of the table equal the entry.
static int32_t copiesIn(const HighScore* table, int32_t count, const HighScore* entry) {
    int32_t copies = 0;
    for (int32_t i = 0; i < count; i++) copies += sameEntry(&table[i], entry);
    return copies;
}

// An entry this copy made since known: counted, so a second game with the same score, wave and name
// is new too while an entry already written is never new twice.
static bool madeHere(const HighScore* mine, int32_t i, const HighScore* known) {
    return copiesIn(mine, i + 1, &mine[i]) > copiesIn(known, HallEntries, &mine[i]);
}

// This copy's new entries go first, so that of equal scores theirs stands above, as name entry put it.
static void mergeHall(HighScore* out, const HighScore* mine, const HighScore* known, const HighScore* disk) {
    int32_t kept = 0;
    for (int32_t i = 0; i < HallEntries && mine[i].score; i++)
        if (madeHere(mine, i, known)) rankEntry(out, &kept, &mine[i]);
    for (int32_t i = 0; disk && i < HallEntries && disk[i].score; i++) rankEntry(out, &kept, &disk[i]);
}

Settings mergeSettings(const Settings* mine, const Settings* known, const Settings* disk, bool hallCleared) {
    Settings out = *mine;
    if (!disk) return out;
    if (mine->mouseControl == known->mouseControl) out.mouseControl = disk->mouseControl;
    if (mine->soundEffects == known->soundEffects) out.soundEffects = disk->soundEffects;
    if (mine->grayscale == known->grayscale) out.grayscale = disk->grayscale;
    if (mine->shipModel == known->shipModel) out.shipModel = disk->shipModel;
    if (std::memcmp(mine->bindings, known->bindings, sizeof mine->bindings) == 0)
        std::memcpy(out.bindings, disk->bindings, sizeof out.bindings);
    if (mine->language == known->language) out.language = disk->language;
    // After a clear every entry this copy holds is new, and none of the file's stays.
    static const HighScore none[HallEntries] = {};
    std::memset(out.hallOfFame, 0, sizeof out.hallOfFame);
    mergeHall(out.hallOfFame, mine->hallOfFame, hallCleared ? none : known->hallOfFame,
              hallCleared ? nullptr : disk->hallOfFame);
    return out;
}
