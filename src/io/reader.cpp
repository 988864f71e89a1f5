#include "io/reader.h"

#include <cstring>

const char ReadNoMemory[] = "out of memory";

Reader fileReader(FILE* file) {
    Reader reader = {};
    reader.file = file;
    return reader;
}

Reader gzipReader(gzFile gzip) {
    Reader reader = {};
    reader.gzip = gzip;
    return reader;
}

Reader memoryReader(const void* bytes, size_t size) {
    Reader reader = {};
    reader.bytes = static_cast<const uint8_t*>(bytes);
    reader.size = size;
    return reader;
}

static void fail(Reader* reader, const char* check) {
    if (!reader->failure.part) reader->failure = {reader->part ? reader->part : "start", check};
}

// Why a short read was short: zlib and stdio tell a damaged or unreadable source from an early end.
static const char* shortReadCause(const Reader* reader) {
    if (reader->gzip) {
        int error = Z_OK;
        gzerror(reader->gzip, &error);
        if (error == Z_DATA_ERROR) return "compressed data damaged";
        if (error == Z_MEM_ERROR) return ReadNoMemory;
        if (error == Z_ERRNO) return "read error";
    }
    if (reader->file && std::ferror(reader->file)) return "read error";
    return "ends early";
}

static size_t fetch(Reader* reader, void* into, size_t count) {
    if (reader->file) return std::fread(into, 1, count, reader->file);
    if (reader->gzip) {
        // gzread takes an unsigned count; the formats' largest record is far below that.
        if (count > 0x7fffffffu) return 0;
        int got = gzread(reader->gzip, into, static_cast<unsigned>(count));
        return got < 0 ? 0 : static_cast<size_t>(got);
    }
    size_t got = reader->size - reader->at < count ? reader->size - reader->at : count;
    if (got) std::memcpy(into, reader->bytes + reader->at, got);
    reader->at += got;
    return got;
}

bool readBytes(Reader* reader, void* into, size_t count) {
    if (!reader->failure.part && fetch(reader, into, count) == count) return true;
    fail(reader, shortReadCause(reader));
    if (count) std::memset(into, 0, count);
    return false;
}

uint8_t read8(Reader* reader) {
    uint8_t byte;
    readBytes(reader, &byte, 1);
    return byte;
}

uint16_t read16(Reader* reader) {
    uint8_t bytes[2];
    readBytes(reader, bytes, 2);
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t read32(Reader* reader) {
    uint8_t bytes[4];
    readBytes(reader, bytes, 4);
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool readCheck(Reader* reader, bool ok, const char* check) {
    if (!ok) fail(reader, check);
    return !reader->failure.part;
}

// gzgets, not gzgetc: once the whole file has been read in, gzgetc reports the end without asking
// inflate again, so a file cut inside the gzip trailer would pass unnoticed. gzgets asks inflate,
// which records the missing trailer as an error that gzclose then returns.
static bool nothingMore(Reader* reader) {
    if (reader->file) return std::fgetc(reader->file) == EOF && !std::ferror(reader->file);
    if (reader->gzip) {
        char probe[2];
        return gzgets(reader->gzip, probe, sizeof probe) == nullptr && gzeof(reader->gzip);
    }
    return reader->at == reader->size;
}

bool readEnd(Reader* reader) {
    return readCheck(reader, reader->failure.part || nothingMore(reader), "bytes after the end");
}

bool readClose(Reader* reader) {
    bool closed = true;
    if (reader->file) closed = std::fclose(reader->file) == 0;
    if (reader->gzip) closed = gzclose(reader->gzip) == Z_OK;
    const char* check = reader->gzip ? "gzip trailer cut or damaged" : "close failed";
    reader->file = nullptr;
    reader->gzip = nullptr;
    return readCheck(reader, closed, check);
}

void describeReadFailure(ReadFailure failure, char* text, size_t size) {
    if (!failure.part) std::snprintf(text, size, "no failure");
    else if (failure.check == ReadNoMemory) std::snprintf(text, size, "out of memory while reading the %s", failure.part);
    else std::snprintf(text, size, "damaged at the %s (%s)", failure.part, failure.check);
}
