/*
 * Turns a finished Recording into the bytes of a replay file and back. The writer lays down the
 * header, the checkpoint hashes, the compressed input words and a CRC-32 of all that precedes it.
 * The reader tests that checksum first, then takes the parts in the same order, so a change of
 * layout must be made on both sides. The assists and start wave are stored only when the format or
 * the practice flag announces them. Both directions work through one static buffer, so two calls
 * must not run at once.
 */
#include "replay/replay_file.h"

#include <zlib.h>

#include <cstring>

#include "replay/rules.h"

// Each word XOR the one before, byte plane by byte plane: byte b of word i at b * count + i. A held
// key is a run of zeros, and a mouse that moves a little changes only the low bytes of its x.
static void toPlanes(const uint64_t* words, int32_t count, uint8_t* planes) {
    uint64_t before = 0;
    for (int32_t i = 0; i < count; i++) {
        // Words 5, 5, 7 become changes 5, 0, 2: plane 0 holds those three bytes and the other
        // seven planes are zeros.
        uint64_t change = words[i] ^ before;
        before = words[i];
        for (int b = 0; b < 8; b++) planes[b * count + i] = static_cast<uint8_t>(change >> (8 * b));
    }
}

// Undoes toPlanes with a running XOR: changes 5, 0, 2 give back 5, 5, 7.
static void fromPlanes(const uint8_t* planes, int32_t count, uint64_t* words) {
    uint64_t before = 0;
    for (int32_t i = 0; i < count; i++) {
        uint64_t change = 0;
        for (int b = 0; b < 8; b++) change |= static_cast<uint64_t>(planes[b * count + i]) << (8 * b);
        before ^= change;
        words[i] = before;
    }
}

// The planes of the longest run, shared by the writer and the reader; the game makes one file at a time.
static uint8_t planes[ReplayMostSteps * 8];

// Here at counts the bytes asked for, not those stored, so at > room means the output did not fit.
struct Writer {
    uint8_t* out;
    size_t room, at;
};

// Bytes that do not fit are dropped but still counted, which lets encodeReplay test for overflow
// once after many puts.
static void put(Writer* w, const void* bytes, size_t count) {
    if (w->at + count <= w->room) std::memcpy(w->out + w->at, bytes, count);
    w->at += count;
}

static void put8(Writer* w, uint8_t value) { put(w, &value, 1); }

// Low byte first on every machine: 0x01020304 is written as 04 03 02 01.
static void put32(Writer* w, uint32_t value) {
    uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    put(w, bytes, 4);
}

static void put64(Writer* w, uint64_t value) {
    put32(w, static_cast<uint32_t>(value));
    put32(w, static_cast<uint32_t>(value >> 32));
}

// Returns the file's length, or 0 when the run has not ended, out is too small or compression
// fails.
size_t encodeReplay(const Recording* r, const char* version, uint8_t* out, size_t room) {
    if (!r->ended) return 0;
    size_t versionBytes = std::strlen(version);
    if (versionBytes > ReplayMostVersionBytes) versionBytes = ReplayMostVersionBytes;
    Writer w = {out, room, 0};
    put(&w, ReplayMagic, 4);
    // The format follows from the assists alone, as readHeader refuses an assisted format whose
    // assists byte is 0.
    uint16_t format = r->assists ? ReplayFormatVersion : ReplayPlainFormat;
    put8(&w, static_cast<uint8_t>(format));
    put8(&w, static_cast<uint8_t>(format >> 8));
    put8(&w, static_cast<uint8_t>(versionBytes));
    put(&w, version, versionBytes);
    put8(&w, static_cast<uint8_t>(r->rules));
    put8(&w, static_cast<uint8_t>(r->rules >> 8));
    put32(&w, r->seed);
    put8(&w, r->flags);
    put8(&w, r->shipModel);
    if (r->assists) put8(&w, r->assists);
    if (r->flags & ReplayPractice) put8(&w, r->startWave);
    put32(&w, static_cast<uint32_t>(r->steps));
    put32(&w, static_cast<uint32_t>(r->score));
    put32(&w, static_cast<uint32_t>(r->wave));
    put32(&w, static_cast<uint32_t>(r->checkpoints));
    for (int32_t i = 0; i < r->checkpoints; i++) put64(&w, r->hashes[i]);
    toPlanes(r->words, r->steps, planes);
    size_t sizeAt = w.at;
    // Holds the place of the compressed size, which is known only after compress2 and is then
    // written at sizeAt.
    put32(&w, 0);
    // Must come before the subtraction below, which would wrap to a huge size if at had passed
    // room.
    if (w.at > room) return 0;
    uLongf packed = static_cast<uLongf>(room - w.at);
    if (compress2(out + w.at, &packed, planes, static_cast<uLong>(r->steps) * 8, 9) != Z_OK) return 0;
    w.at += packed;
    Writer size = {out, room, sizeAt};
    put32(&size, static_cast<uint32_t>(packed));
    // Taken after the size is filled in, since the checksum covers that field too.
    uint32_t crc = static_cast<uint32_t>(crc32(0, out, static_cast<uInt>(w.at)));
    put32(&w, crc);
    return w.at <= room ? w.at : 0;
}

static bool readHeader(Reader* in, Recording* r, char* version, size_t room) {
    in->part = "header";
    char magic[4];
    readBytes(in, magic, 4);
    if (!readCheck(in, std::memcmp(magic, ReplayMagic, 4) == 0, "not a replay file")) return false;
    uint16_t format = read16(in);
    if (!readCheck(in, format >= ReplayOldestFormat && format <= ReplayFormatVersion, "format version unknown")) return false;
    uint8_t length = read8(in);
    if (!readCheck(in, length <= ReplayMostVersionBytes, "game version too long")) return false;
    char text[ReplayMostVersionBytes + 1] = {};
    readBytes(in, text, length);
    // A version with a byte no version text has (a NUL, a control) would print as another version.
    bool printable = true;
    for (uint8_t i = 0; i < length; i++) printable = printable && text[i] > ' ' && text[i] < 0x7f;
    if (!readCheck(in, printable, "game version not printable")) return false;
    // Formats below 2 carry no rules number, so it is looked up from the version text, which must
    // already be read and checked.
    r->rules = format >= 2 ? read16(in) : rulesOfRelease(text);
    if (room) {
        std::strncpy(version, text, room - 1);
        version[room - 1] = '\0';
    }
    r->seed = read32(in);
    r->flags = read8(in);
    r->shipModel = read8(in);
    // Format 3 is the assisted runs' own: one without assists would have two spellings.
    r->assists = format >= 3 ? read8(in) : 0;
    bool assistsKnown = format < 3 || (r->assists && (r->assists & ~AssistKnown) == 0 &&
                                       (r->assists & AssistSlowMask) >> AssistSlowShift <= AssistMostSlow);
    r->startWave = (r->flags & ReplayPractice) ? read8(in) : 1;
    uint32_t steps = read32(in);
    r->score = static_cast<int32_t>(read32(in));
    r->wave = static_cast<int32_t>(read32(in));
    bool startKnown = (r->flags & ReplayPractice) ? r->startWave >= 2 && r->startWave <= 14 : r->startWave == 1;
    if (!readCheck(in, r->seed != 0 && (r->flags & ~ReplayFlags) == 0 && r->shipModel <= 5 && startKnown && assistsKnown,
                   "value out of range"))
        return false;
    // Compared while still unsigned, before the cast; this bound keeps the words and their planes
    // inside the fixed arrays.
    if (!readCheck(in, steps <= ReplayMostSteps, "too many steps")) return false;
    if (!readCheck(in, r->score >= 0 && r->score < 10000000 && r->wave >= 1 && r->wave <= 14, "score or wave out of range"))
        return false;
    r->steps = static_cast<int32_t>(steps);
    return true;
}

static bool readCheckpoints(Reader* in, Recording* r) {
    in->part = "checkpoints";
    uint32_t count = read32(in);
    // One hash for each full interval and one from the run's end. A run ending exactly on an
    // interval has both: two full intervals make 3, as do two and a bit.
    if (!readCheck(in, count == static_cast<uint32_t>(r->steps) / ReplayCheckpointSteps + 1, "count does not match the steps"))
        return false;
    r->checkpoints = static_cast<int32_t>(count);
    for (uint32_t i = 0; i < count; i++) {
        // The low half is read in its own statement, because the order of two reads within one
        // expression is not fixed.
        uint32_t low = read32(in);
        r->hashes[i] = static_cast<uint64_t>(read32(in)) << 32 | low;
    }
    return readCheck(in, true, "");
}

static bool readWords(Reader* in, Recording* r) {
    in->part = "input words";
    uint32_t packed = read32(in);
    if (!readCheck(in, packed <= in->size - in->at, "ends early")) return false;
    // Goes in as the buffer's capacity and comes out as the unpacked length. That must be exactly
    // 8 bytes a step, or fromPlanes would take in bytes left from an earlier file.
    uLongf size = sizeof planes;
    int status = uncompress(planes, &size, in->bytes + in->at, packed);
    in->at += packed;
    if (!readCheck(in, status == Z_OK && size == static_cast<uLongf>(r->steps) * 8, "compressed data damaged"))
        return false;
    fromPlanes(planes, r->steps, r->words);
    return true;
}

bool decodeReplay(const uint8_t* bytes, size_t size, Recording* r, char* version, size_t room, ReadFailure* failure) {
    // Clears only the fields before words; the large arrays keep old contents, so entries past
    // steps and checkpoints mean nothing.
    std::memset(r, 0, offsetof(Recording, words));
    if (room) version[0] = '\0';
    Reader in = memoryReader(bytes, size);
    // The checksum first: a damaged file is named as such, whatever part the damage fell in.
    in.part = "checksum";
    bool whole = size >= 4 && readCheck(&in, true, "");
    if (whole) {
        uint32_t stored = static_cast<uint32_t>(bytes[size - 4]) | static_cast<uint32_t>(bytes[size - 3]) << 8 |
                          static_cast<uint32_t>(bytes[size - 2]) << 16 | static_cast<uint32_t>(bytes[size - 1]) << 24;
        whole = readCheck(&in, crc32(0, bytes, static_cast<uInt>(size - 4)) == stored, "does not match: damaged or cut");
    } else {
        readCheck(&in, false, "ends early");
    }
    if (whole) {
        // Puts the checksum outside the readers' range, so the input words must end just before
        // it.
        in.size = size - 4;
        whole = readHeader(&in, r, version, room) && readCheckpoints(&in, r) && readWords(&in, r) && readEnd(&in);
    }
    *failure = in.failure;
    // Only a fully read replay counts as ended, which encodeReplay requires; after a failure r may
    // hold some of the fields read so far.
    r->ended = whole;
    return whole;
}
