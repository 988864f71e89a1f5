// Where the packs and the window icon are looked for.
#pragma once
#include <cstdio>

// The places in the order they are tried: the player's data folder, beside the executable, the data
// folder of the install tree the executable sits in, and "assets/" in the working folder.
constexpr int PackPlaces = 4;

// Takes the player's data folder from the --data-dir option, else from the environment variable
// VOID_MAGPIE_DATA; an empty one counts as none. The folder is used as given, never expanded.
void chooseDataFolder(const char* option);

// The path of name in place 0..3 as a new heap string (release with free), or none when the place
// is absent. base is the executable's folder ending in a separator, or absent: then place 1 is the
// bare name in the working folder and place 2 is absent. Place 0 is absent without a chosen folder.
char* packPath(const char* base, int place, const char* name);

// Opens name for reading in the first place that has it; none when no place does.
FILE* openPackFile(const char* base, const char* name);
