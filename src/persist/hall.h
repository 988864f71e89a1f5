// Ranking hall-of-fame entries, and joining what two copies of the game saved.
#pragma once
#include <cstdint>

#include "persist/settings.h"

// Puts the entry into the table of *kept ranked entries after those that scored at least as much, so
// equal scores keep the order they came in; the eleventh best drops out.
void rankEntry(HighScore* table, int32_t* kept, const HighScore* entry);
// The settings to write when this copy holds mine, last read or wrote known, and finds disk (none when
// the file was absent or unreadable) in the file now. Each setting this copy changed since known is
// its own, the others come from disk; the hall is the best ten of disk's (none after a clear in this
// copy) and the entries that this copy made since known.
Settings mergeSettings(const Settings* mine, const Settings* known, const Settings* disk, bool hallCleared);
