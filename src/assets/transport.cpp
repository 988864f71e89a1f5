/*
 * Rebuilds a pack from its transport form, reading records from a Reader and writing the restored
 * bytes to a FILE. readTransportStart must run first, because it consumes the magic and yields the
 * size that restorePack later compares with its total. restorePack then takes one record at a time
 * until the end record or a failure, with a running byte count shared across records. Each
 * record's size is checked against the limit before its content is read.
 */
#include "assets/transport.h"

#include <cstdlib>
#include <cstring>

#include "assets/row_filter.h"

static bool copyBytes(Reader* in, FILE* pack, uint32_t count) {
    uint8_t chunk[4096];
    while (count > 0) {
        // Copies in pieces of at most 4096 bytes: a count of 10000 goes as 4096, 4096 and 1808.
        uint32_t some = count < sizeof chunk ? count : static_cast<uint32_t>(sizeof chunk);
        if (!readBytes(in, chunk, some) || std::fwrite(chunk, 1, some, pack) != some) return false;
        count -= some;
    }
    return true;
}

// Both buffers are made for this image alone: the largest image in the pack is a few megabytes.
static bool restoreImage(Reader* in, FILE* pack, int32_t w, int32_t h, RowLayout layout) {
    size_t filteredSize = filteredBytes(w, h, layout), size = static_cast<size_t>(4) * w * h;
    uint8_t* filtered = static_cast<uint8_t*>(std::malloc(filteredSize));
    uint8_t* pixels = static_cast<uint8_t*>(std::malloc(size));
    // The order matters: both buffers must exist before reading, and the filtered bytes must be
    // complete before they are unfiltered. A short write records no failure in the reader.
    bool ok = readCheck(in, filtered && pixels, ReadNoMemory) && readBytes(in, filtered, filteredSize) &&
              readCheck(in, unfilterImage(filtered, w, h, layout, pixels), "a row names no filter") &&
              std::fwrite(pixels, 1, size, pack) == size;
    std::free(filtered);
    std::free(pixels);
    return ok;
}

// One record; false at the end record and on any failure, which *ended tells apart.
static bool restoreRecord(Reader* in, FILE* pack, int64_t* written, bool* ended) {
    in->part = "record";
    uint8_t record = read8(in);
    if (!readCheck(in, record < TransportRecords, "unknown record")) return false;
    switch (static_cast<TransportRecord>(record)) {
    case TransportEnd:
        *ended = true;
        return false;
    case TransportBytes: {
        in->part = "bytes";
        uint32_t count = read32(in);
        // The sum is formed in 64 bits, so a count near the 32-bit maximum cannot wrap past the
        // limit.
        if (!readCheck(in, *written + count <= MostRestoredBytes, "too large")) return false;
        *written += count;
        return copyBytes(in, pack, count);
    }
    case TransportImage: {
        in->part = "image";
        uint16_t w = read16(in), h = read16(in);
        uint8_t layout = read8(in);
        if (!readCheck(in, w >= 1 && h >= 1 && w <= MostTransportEdge && h <= MostTransportEdge, "size out of range") ||
            !readCheck(in, layout < RowLayouts, "unknown layout") ||
            !readCheck(in, *written + int64_t(4) * w * h <= MostRestoredBytes, "too large"))
            return false;
        *written += int64_t(4) * w * h;
        return restoreImage(in, pack, w, h, static_cast<RowLayout>(layout));
    }
    // Already turned away by the check above the switch.
    case TransportRecords: break;
    }
    return false;
}

bool readTransportStart(Reader* transport, uint32_t* packBytes) {
    char magic[4];
    transport->part = "magic";
    readBytes(transport, magic, sizeof magic);
    if (!readCheck(transport, std::memcmp(magic, TransportMagic, sizeof magic) == 0, "not a transport form")) return false;
    transport->part = "size";
    *packBytes = read32(transport);
    return readCheck(transport, *packBytes <= MostRestoredBytes, "too large");
}

bool restorePack(Reader* transport, uint32_t packBytes, FILE* pack) {
    int64_t written = 0;
    bool ended = false;
    while (restoreRecord(transport, pack, &written, &ended)) {}
    if (!ended) return false;
    transport->part = "end";
    // The stated size is compared only here, so until then just MostRestoredBytes bounds what is
    // written.
    return readCheck(transport, written == packBytes, "not the size stated") && readEnd(transport);
}
