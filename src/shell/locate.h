// Where the packs and the window icon are looked for.
#pragma once
#include <cstdio>

// The places in the order they are tried: beside the executable, the data folder of the install tree
// the executable sits in, and "assets/" in the working folder.
constexpr int PackPlaces = 3;

// The path of name in place 0..2 as a new heap string (release with free). base is the executable's
// folder ending in a separator, or absent: then place 0 is the bare name in the working folder and
// place 1 is absent.
char* packPath(const char* base, int place, const char* name);

// Opens name for reading in the first place that has it; none when no place does.
FILE* openPackFile(const char* base, const char* name);
