// One bounded cursor for every binary format, over a file, a gzip file or bytes in memory. It never
// reads past the end: once a read or a check fails, every later read gives zeros and every check
// fails, and the first failure is kept, naming the part of the file and the check.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <zlib.h>

// Why a reading stopped; part is none while all went well. Both are fixed texts.
struct ReadFailure {
    const char* part;  // the part of the file being read, e.g. "sprites"
    const char* check; // what it failed, e.g. "ends early"
};

// The check recorded when memory for a part could not be had: the file is not to blame.
extern const char ReadNoMemory[];

struct Reader {
    FILE* file;           // the source: a file, a gzip file or memory, one of the three
    gzFile gzip;
    const uint8_t* bytes; // memory: bytes[at .. size)
    size_t size, at;
    const char* part;     // what is being read, set by the format's reader before each part
    ReadFailure failure;
};

Reader fileReader(FILE* file);
Reader gzipReader(gzFile gzip);
Reader memoryReader(const void* bytes, size_t size);

// Reads count bytes into into; false, with into zeroed, when the source ends first or a failure
// came before.
bool readBytes(Reader* reader, void* into, size_t count);
uint8_t read8(Reader* reader);
// Little-endian words.
uint16_t read16(Reader* reader);
uint32_t read32(Reader* reader);
// Records check as the failure of the current part unless ok; false also after any earlier failure,
// so one test after a run of reads also catches a read that ended early.
bool readCheck(Reader* reader, bool ok, const char* check);
// Whether the source has nothing more; a byte more is a failure ("bytes after the end").
bool readEnd(Reader* reader);
// Closes a file or gzip source; a close that reports an error (for gzip, a stream cut or damaged
// after its last byte read) is a failure too. Returns whether no failure was ever recorded.
bool readClose(Reader* reader);
// The failure in a few words for a message line: "damaged at the sprites (size not 4, 8 or 16)".
void describeReadFailure(ReadFailure failure, char* text, size_t size);
