// What each system's file access gives the shared part in file.cpp; no other file calls these.
#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/file.h"

// fopen by UTF-8 path; none when the path or mode is not UTF-8 or the open fails.
FILE* systemOpenStream(const char* path, const char* mode);
// A descriptor of the regular file at path, of at most mostBytes, opened for reading without ever
// waiting on it; -1 otherwise, with why in *failure (always set).
int systemOpenRegular(const char* path, bool binary, int64_t mostBytes, FileFailure* failure);
// A stream over an open descriptor; none on failure, the descriptor still open.
FILE* systemStreamOf(int descriptor, const char* mode);
void systemClose(int descriptor);
// Waits until a flushed stream's data is on the disk.
bool systemSync(FILE* stream);
// Creates a file for writing only when nothing stands at path (errno EEXIST when something does),
// held so that no other process takes it for a leftover while it is written.
FILE* systemCreateExclusive(const char* path);
// Deletes the file at path unless a living process still holds it.
void systemRemoveIfAbandoned(const char* path);
