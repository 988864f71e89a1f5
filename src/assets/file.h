// File access by UTF-8 path. Every platform difference stays in file.cpp.
#pragma once
#include <cstdio>
#include <zlib.h>

// folder + name in a new heap string (release with free); folder may be absent.
char* filePath(const char* folder, const char* name);
// Opens a file with a standard mode; none when the path is absent, not UTF-8 or cannot be opened.
FILE* fileOpen(const char* path, const char* mode);
// Opens a gzip file for reading.
gzFile fileOpenGzip(const char* path);
// Moves from over to in one step; true once the move has reached the disk.
bool fileReplace(const char* from, const char* to);
// Deletes a file; silently nothing on failure.
void fileRemove(const char* path);
