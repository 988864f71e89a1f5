/*
 * Turns the gzipped pack into a stream of tagged records. writeTransport unpacks it into memory,
 * and walkPack steps through it with a Reader. At each pixel block, image has flush copy the bytes
 * passed since the last block, then has putImage write the block in the layout and filter that
 * deflate best. Walk carries the shared state: uncopied bytes run from pending to reader.at. The
 * output file is written after the whole walk has succeeded.
 */
#include "transport.h"

#include <cstdio>
#include <cstring>
#include <vector>
#include <zlib.h>

#include "assets/packformat.h"
#include "assets/row_filter.h"
#include "assets/transport.h"
#include "io/reader.h"
#include "pack.h"

static void put8(std::vector<uint8_t>* out, int value) {
    out->push_back(uint8_t(value));
}

// Low byte first: 320 goes out as 64, 1.
static void put16(std::vector<uint8_t>* out, int value) {
    put8(out, value & 255);
    put8(out, (value >> 8) & 255);
}

static void put32(std::vector<uint8_t>* out, size_t value) {
    for (int shift = 0; shift < 32; shift += 8) put8(out, int(value >> shift) & 255);
}

// gzread gives 0 at the end and a negative number on an error, and gzclose reports a stream that
// was cut short, so both results are tested.
static bool readGzip(const std::string& path, std::vector<uint8_t>* bytes) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) return false;
    uint8_t chunk[1 << 16];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) bytes->insert(bytes->end(), chunk, chunk + got);
    return gzclose(in) == Z_OK && got == 0;
}

// How well the filtered image deflates on its own, at a quick level: enough to rank the choices.
static uLongf deflatedSize(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> packed(compressBound(uLong(bytes.size())));
    // size goes in as the buffer's capacity and comes back as the packed length. A failed try
    // counts as the largest size, so it never beats another choice.
    uLongf size = packed.size();
    return compress2(packed.data(), &size, bytes.data(), uLong(bytes.size()), 1) == Z_OK ? size : ~uLongf(0);
}

// The layout and filter that deflate smallest: flat art often keeps its pixels as they are, shaded
// art takes a filter, and planes apart suit the backdrop's gradients.
static void putImage(std::vector<uint8_t>* out, const uint8_t* pixels, int w, int h) {
    std::vector<uint8_t> best, tried;
    uLongf bestSize = ~uLongf(0);
    RowLayout bestLayout = RowsInterleaved;
    for (int layout = RowsInterleaved; layout < RowLayouts; layout++)
        for (int filter = FilterNone; filter <= FilterEachRow; filter++) {
            // The swap below leaves an older buffer in tried, and the byte count is asked per
            // layout, so it is sized anew each time.
            tried.resize(filteredBytes(w, h, RowLayout(layout)));
            filterImage(pixels, w, h, RowLayout(layout), filter, tried.data());
            uLongf size = deflatedSize(tried);
            // On a tie the earlier layout and filter stay.
            if (size < bestSize) {
                bestSize = size;
                best.swap(tried);
                bestLayout = RowLayout(layout);
            }
        }
    put8(out, TransportImage);
    put16(out, w);
    put16(out, h);
    put8(out, bestLayout);
    out->insert(out->end(), best.begin(), best.end());
}

// Walks the pack's images, writing the bytes between them as they stand.
struct Walk {
    Reader reader;
    const std::vector<uint8_t>* pack;
    size_t pending; // the first byte not yet written
    std::vector<uint8_t>* out;
};

// Images that touch, such as the glyphs, leave nothing to copy and get no empty record between
// them. pending is left for image to move on.
static void flush(Walk* walk) {
    size_t count = walk->reader.at - walk->pending;
    if (count == 0) return;
    put8(walk->out, TransportBytes);
    put32(walk->out, count);
    walk->out->insert(walk->out->end(), walk->pack->begin() + long(walk->pending), walk->pack->begin() + long(walk->reader.at));
}

static bool image(Walk* walk, int w, int h) {
    size_t size = size_t(4) * w * h;
    // Both checks must come before flush and putImage, which append to out and read the image's
    // bytes from the pack.
    if (!readCheck(&walk->reader, w >= 1 && h >= 1 && w <= MostTransportEdge && h <= MostTransportEdge, "size out of range") ||
        !readCheck(&walk->reader, walk->reader.size - walk->reader.at >= size, "ends early"))
        return false;
    // The bytes in front of the image go out first, while reader.at still stands at its start.
    flush(walk);
    putImage(walk->out, walk->pack->data() + walk->reader.at, w, h);
    walk->reader.at += size;
    walk->pending = walk->reader.at;
    return true;
}

static bool walkPack(Walk* walk) {
    Reader* reader = &walk->reader;
    char magic[4];
    reader->part = "magic";
    readBytes(reader, magic, sizeof magic);
    if (!readCheck(reader, std::memcmp(magic, CartoonMagic, sizeof magic) == 0, "not a remastered pack")) return false;
    reader->part = "sprites";
    uint16_t count = read16(reader);
    for (int i = 0; i < count; i++) {
        // The id is not used here, but reading it moves the cursor, and the next flush copies it
        // along with the size byte.
        read16(reader);
        uint8_t size = read8(reader);
        if (!readCheck(reader, validSpriteSize(size), "size not 4, 8 or 16") ||
            !image(walk, CartoonSpriteScale * size, CartoonSpriteScale * size))
            return false;
    }
    reader->part = "pictures";
    for (int i = 0; i < 3; i++) {
        uint16_t w = read16(reader), h = read16(reader);
        uint8_t scale = read8(reader);
        // The stored size is before scaling: 320 x 200 at scale 4 holds 1280 x 800 pixels. A zero
        // in any of the three is refused by image.
        if (!image(walk, w * scale, h * scale)) return false;
    }
    reader->part = "glyphs";
    for (int slot = 0; slot < GlyphSlots; slot++)
        if (!image(walk, CartoonGlyphWidth, CartoonGlyphHeight)) return false;
    reader->part = "end";
    // The last glyph leaves pending at the cursor, so no bytes remain to flush.
    return readEnd(reader);
}

bool writeTransport(const std::string& packPath, const std::string& outPath) {
    std::vector<uint8_t> pack, out(TransportMagic, TransportMagic + 4);
    if (!readGzip(packPath, &pack)) {
        std::fprintf(stderr, "%s: cannot read the remastered pack\n", packPath.c_str());
        return false;
    }
    put32(&out, pack.size());
    Walk walk = {memoryReader(pack.data(), pack.size()), &pack, 0, &out};
    if (!walkPack(&walk)) {
        char reason[256];
        describeReadFailure(walk.reader.failure, reason, sizeof reason);
        std::fprintf(stderr, "%s: %s\n", packPath.c_str(), reason);
        return false;
    }
    put8(&out, TransportEnd);
    if (!writeFileAtomically(outPath, out)) {
        std::fprintf(stderr, "%s: cannot write the transport form\n", outPath.c_str());
        return false;
    }
    return true;
}
