// Where the packs and the window icon are looked for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <zlib.h>

#include "platform/file.h"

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

// How looking a name up went. The first place where something of that name opens decides, as does
// one where it is refused as not a regular file or too large; a place where it is missing or cannot
// be opened is passed over (the first such refusal is kept for the message).
struct PackLookup {
    char* path;          // the place that decided or refused (release with free); none when missing everywhere
    FileFailure failure; // FileOpened when a file was opened
};

// Opens name for reading in the first place that has it, a regular file of at most mostBytes;
// none otherwise. found says where and why.
FILE* openPackFile(const char* base, const char* name, int64_t mostBytes, PackLookup* found);
gzFile openPackGzip(const char* base, const char* name, int64_t mostBytes, PackLookup* found);
// openPackFile for a file the game can do without: when it is there but refused, says so in one line
// on the standard error, naming it as what ("The window icon").
FILE* openOptionalFile(const char* base, const char* name, int64_t mostBytes, const char* what);
// Where and why nothing opened, for a message line: "path: not a regular file", or, when no place
// has the name, "name: missing (looked for path, path, path)".
void describeLookup(const PackLookup* found, const char* base, const char* name, char* text, size_t size);
