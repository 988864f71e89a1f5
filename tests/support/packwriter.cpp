/*
 * Builds whole resource packs in memory and turns them into what a loader reads: gzip data, an
 * open stream or a file on disk. Both builders append field after field to one byte vector and
 * note its size just before a section starts, so a test can damage or cut a pack at a known place.
 * Contents follow from simple formulas, so a test can work out what a loader should have produced.
 * Resetting the shared state between loads is done here too, textures first.
 */
#include "support/packwriter.h"

#include <unistd.h>

#include "assets/packformat.h"
#include "core/state.h"

// Keeps only the low eight bits, so callers may pass running values: 259 is stored as 3.
void putByte(Bytes& bytes, int value) { bytes.push_back(static_cast<uint8_t>(value)); }

void putWord(Bytes& bytes, int value) {
    putByte(bytes, value & 0xff);
    putByte(bytes, value >> 8 & 0xff);
}

// fwrite of nothing may not be given the null data of an empty vector.
static bool putAll(FILE* file, const Bytes& bytes) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Lowest byte first, so 0xff102030 is written as 30 20 10 ff: red sits in the low bits and alpha
// in the top ones.
static void putPixel(Bytes& bytes, uint32_t rgba) {
    for (int shift = 0; shift < 32; shift += 8) putByte(bytes, rgba >> shift & 0xff);
}

// Palette entry 0 is deliberately not black: index 0 must still come out transparent.
static void putPalette(Bytes& bytes) {
    for (int i = 0; i < PaletteColours; i++) {
        putByte(bytes, 200 - i);
        putByte(bytes, i * 4);
        putByte(bytes, i * 3 + 1);
    }
}

// A picture with varied colours and alphas, so the colour and gray twins differ.
static void putClassicPicture(Bytes& bytes, int w, int h) {
    putWord(bytes, w);
    putWord(bytes, h);
    // Even pixels get alpha 0x80 and odd ones 0xc0; pixel 1 is 0xc003b1d5. The mask keeps the
    // colour product out of the alpha bits.
    for (int i = 0; i < w * h; i++) putPixel(bytes, 0x80000000u | (i * 0x3b1d5u & 0xffffff) | (i & 1) << 30);
}

ClassicPack classicPack(const PackShape& shape) {
    ClassicPack pack;
    Bytes& b = pack.bytes;
    b.assign(ResourceMagic, ResourceMagic + sizeof ResourceMagic);
    pack.palette = b.size();
    putPalette(b);
    pack.spriteCount = b.size();
    putWord(b, static_cast<int>(shape.sprites.size()));
    pack.sprites = b.size();
    for (const PackSprite& sprite : shape.sprites) {
        putWord(b, sprite.id);
        putByte(b, sprite.size);
        // Starting the run at the sprite's id makes sprites of equal size differ, and the
        // remainder keeps each index below SpriteColours.
        for (int i = 0; i < sprite.size * sprite.size; i++) putByte(b, (i + sprite.id) % SpriteColours);
    }
    pack.fontHeight = b.size();
    putByte(b, shape.fontHeight);
    pack.glyphs = b.size();
    for (int slot = 0; slot < GlyphSlots; slot++) {
        // A slot without a bitmap still writes its three header bytes; width 0 just makes the loop
        // below write nothing. With the default shape an inked slot carries 2 * 12 = 24 bitmap
        // bytes.
        int width = slot >= 1 && slot <= shape.inkedGlyphs ? shape.glyphWidth : 0;
        putByte(b, width);
        putByte(b, slot % 4);
        putByte(b, shape.advance);
        for (int i = 0; i < width * shape.fontHeight; i++) putByte(b, (i + slot) % 3 ? 0 : 9);
    }
    pack.title = b.size();
    putClassicPicture(b, shape.titleW, shape.titleH);
    pack.hall = b.size();
    putClassicPicture(b, shape.hallW, shape.hallH);
    pack.waveforms = b.size();
    for (int i = 0; i < WaveformBytes; i++) putByte(b, i * 7);
    return pack;
}

// The remainder holds the sum to 24 bits so that it cannot disturb the opaque alpha: image 0 is
// 0xff102030, image 1 is 0xff3f6b4d.
uint32_t cartoonColour(int n) { return 0xff000000u | static_cast<uint32_t>(n * 0x2f4b1d + 0x102030) % 0x1000000; }

// One flat image: it keeps the compressed pack a few kilobytes.
static void putFlat(Bytes& bytes, int w, int h, int n) {
    for (int i = 0; i < w * h; i++) putPixel(bytes, cartoonColour(n));
}

// The header gives the unscaled size while the pixels cover scale times as many in each direction:
// 5 by 3 at scale 2 would be followed by 10 * 6 = 60 pixels.
static void putCartoonPicture(Bytes& bytes, int w, int h, int scale, int n) {
    putWord(bytes, w);
    putWord(bytes, h);
    putByte(bytes, scale);
    putFlat(bytes, w * scale, h * scale, n);
}

CartoonPack cartoonPack(const PackShape& shape) {
    CartoonPack pack;
    Bytes& b = pack.bytes;
    b.assign(CartoonMagic, CartoonMagic + sizeof CartoonMagic);
    pack.spriteCount = b.size();
    putWord(b, static_cast<int>(shape.sprites.size()));
    pack.sprites = b.size();
    // Counts images across all sections in the order written, and is the number to give
    // cartoonColour. With the two default sprites, the title is 2, the hall 3, the backdrop 4 and
    // glyph slot s is 5 + s.
    int n = 0;
    for (const PackSprite& sprite : shape.sprites) {
        putWord(b, sprite.id);
        putByte(b, sprite.size);
        putFlat(b, CartoonSpriteScale * sprite.size, CartoonSpriteScale * sprite.size, n++);
    }
    pack.title = b.size();
    putCartoonPicture(b, shape.titleW, shape.titleH, CartoonPictureScale, n++);
    pack.hall = b.size();
    putCartoonPicture(b, shape.hallW, shape.hallH, CartoonPictureScale, n++);
    pack.backdrop = b.size();
    putCartoonPicture(b, ScreenWidth, ScreenHeight, BackdropScale, n++);
    pack.glyphs = b.size();
    for (int slot = 0; slot < GlyphSlots; slot++) putFlat(b, CartoonGlyphWidth, CartoonGlyphHeight, n++);
    return pack;
}

Bytes gzipBytes(const Bytes& content, int level) {
    z_stream z = {};
    Bytes out;
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own
    // wrapper.
    if (deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return out;
    // The bound is asked for after the set-up so that it counts the gzip wrapper; with that much
    // room a single deflate call can finish.
    out.resize(deflateBound(&z, content.size()));
    z.next_in = const_cast<Bytef*>(content.data());
    z.avail_in = static_cast<uInt>(content.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    bool done = deflate(&z, Z_FINISH) == Z_STREAM_END;
    // An unfinished stream gives an empty result, the same as a failed set-up.
    out.resize(done ? z.total_out : 0);
    deflateEnd(&z);
    return out;
}

FILE* openBytes(const Bytes& bytes) {
    FILE* file = std::tmpfile();
    if (!file) return nullptr;
    // The flush matters to openGzipBytes, which reads through the descriptor and would miss bytes
    // still in stdio's buffer.
    if (!putAll(file, bytes) || std::fflush(file) != 0) {
        std::fclose(file);
        return nullptr;
    }
    std::rewind(file);
    return file;
}

gzFile openGzipBytes(const Bytes& bytes) {
    FILE* file = openBytes(bytes);
    if (!file) return nullptr;
    // Both fclose and gzclose close their descriptor, so zlib gets a duplicate of its own. It
    // shares the rewound file offset and keeps the temporary file alive once the FILE is gone.
    int fd = dup(fileno(file));
    std::fclose(file);
    if (fd < 0) return nullptr;
    gzFile stream = gzdopen(fd, "rb");
    // A failed gzdopen leaves the descriptor open, so it is closed here.
    if (!stream) close(fd);
    return stream;
}

bool writePackBytes(const char* path, const Bytes& bytes) {
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool ok = putAll(file, bytes);
    // Closing comes first in the test so that it happens after a short write too; its result
    // counts because buffered bytes may only reach the disk now.
    return std::fclose(file) == 0 && ok;
}

static void destroy(SDL_Texture** slot) {
    if (*slot) SDL_DestroyTexture(*slot);
    *slot = nullptr;
}

static void destroyArt() {
    for (Sprite& sprite : a.art) {
        destroy(&sprite.textures[0]);
        destroy(&sprite.textures[1]);
    }
    for (Glyph& glyph : a.glyphs) destroy(&glyph.texture);
    for (int i = 0; i < 2; i++) {
        destroy(&a.pictures[i][0]);
        destroy(&a.pictures[i][1]);
        destroy(&a.backdrop[i]);
    }
}

void freshState() {
    // Must come before resetState, which would drop the only pointers to these textures that
    // destroyArt goes by.
    destroyArt();
    SDL_Window* window = a.window;
    SDL_Renderer* renderer = a.renderer;
    resetState();
    a.window = window;
    a.renderer = renderer;
}
