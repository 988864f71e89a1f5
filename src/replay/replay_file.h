// Replay files: a recorded run to bytes and back. Decoding trusts nothing of the bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "io/reader.h"
#include "replay/recording.h"

// Packs an ended recording, made by the game of this version, into at most ReplayMostFileBytes of
// out; the file's length, or 0 when zlib failed or the recording has not ended.
size_t encodeReplay(const Recording* recording, const char* version, uint8_t* out, size_t room);
// Reads a replay file's bytes into recording, its game version into version (room bytes, NUL-ended);
// false with the reason in failure when the bytes are not a whole, undamaged replay.
bool decodeReplay(const uint8_t* bytes, size_t size, Recording* recording, char* version, size_t room,
                  ReadFailure* failure);
