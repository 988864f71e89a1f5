// File access by UTF-8 path. Every platform difference stays in file.cpp.
#pragma once
#include <cstdio>
#include <zlib.h>

// folder + name in a new heap string (release with free); folder may be absent.
char* filePath(const char* folder, const char* name);
// Opens a file with a standard mode; none when the path is absent, not UTF-8 or cannot be opened.
FILE* fileOpen(const char* path, const char* mode);
// Opens a gzip file for reading; none when the path is absent, not UTF-8 or cannot be opened.
gzFile fileOpenGzip(const char* path);
// Moves from over to in one step, so a reader sees the old or the new file, never a partial one;
// true only once the move has reached the disk.
bool fileReplace(const char* from, const char* to);
// Deletes a file; silently nothing on failure.
void fileRemove(const char* path);
// Flushes a written stream, waits until its data is on the disk and closes it (in every case).
// False when any write before it, the flush, the sync or the close failed.
bool fileCommit(FILE* stream);
