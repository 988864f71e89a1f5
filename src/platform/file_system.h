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
