#include "assets/cartoon.h"

#include <cstdlib>
#include <cstring>

#include "assets/handoff.h"
#include "assets/packformat.h"
#include "assets/textures.h"
#include "core/state.h"

// Pixels in the buffer of each kind of image: room for the largest that a pack may give.
inline constexpr size_t SpriteBufferPixels = CartoonSpriteScale * MostSpriteSize * CartoonSpriteScale * MostSpriteSize;
inline constexpr size_t PictureBufferPixels = CartoonPictureScale * ScreenWidth * CartoonPictureScale * ScreenHeight;
inline constexpr size_t BackdropPixels = BackdropScale * ScreenWidth * BackdropScale * ScreenHeight;
inline constexpr size_t GlyphPixels = CartoonGlyphWidth * CartoonGlyphHeight;

static bool readBytes(gzFile stream, void* into, size_t count) {
    return gzread(stream, into, static_cast<unsigned>(count)) == static_cast<int>(count);
}

static bool readByte(gzFile stream, uint8_t* value) { return readBytes(stream, value, 1); }

static bool readWord(gzFile stream, uint16_t* value) {
    uint8_t bytes[2];
    if (!readBytes(stream, bytes, 2)) return false;
    *value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

static bool readImage(gzFile stream, uint32_t* pixels, size_t count) {
    if (!readBytes(stream, pixels, count * sizeof(uint32_t))) return false;
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        for (size_t i = 0; i < count; i++) pixels[i] = SDL_SwapLE32(pixels[i]);
    return true;
}

// One w x h image into the slot's buffer; when the slot has none, a new one for up to capacity pixels.
// False when the image would not fit, memory is short or the content ends first.
static bool readPixels(gzFile stream, int w, int h, uint32_t** slot, size_t capacity) {
    size_t count = static_cast<size_t>(w) * h;
    if (count > capacity) return false;
    if (!*slot) *slot = static_cast<uint32_t*>(std::malloc(capacity * sizeof(uint32_t)));
    return *slot && readImage(stream, *slot, count);
}

// The image in the slot has been read and checked. With a hand-off it goes there at once, so that
// its texture is made while the next image inflates, and leaves the record; false when the
// hand-off has ended.
static bool imageRead(CartoonArt* art, CartoonKind kind, int32_t index, uint32_t** slot) {
    if (!art->handoff) return true;
    Piece piece = {nullptr, {kind, index, *slot}};
    if (!handOver(art->handoff, &piece)) return false;
    *slot = nullptr;
    return true;
}

int32_t spritesGiven(const PackFacts* classic) {
    int32_t given = 0;
    for (uint8_t size : classic->spriteSizes) given += size != 0;
    return given;
}

bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    uint32_t* pixels = nullptr;
    bool ok = readPixels(stream, w, h, &pixels, static_cast<size_t>(w) * h) && storeArt(pixels, w, h, colour, gray);
    std::free(pixels);
    return ok;
}

static bool readSprites(gzFile stream, CartoonArt* art) {
    int32_t given = spritesGiven(art->classic);
    uint16_t count;
    // A resource pack gives at most MostSprites; the bound also keeps art's table safe.
    if (!readWord(stream, &count) || count != given || count > MostSprites) return false;
    bool seen[SpriteIds] = {};
    for (int i = 0; i < count; i++) {
        uint16_t id;
        uint8_t size;
        if (!readWord(stream, &id) || !readByte(stream, &size)) return false;
        // A size of 0 would also match an id that the resource pack never gave.
        if (id >= SpriteIds || seen[id] || size == 0 || size != art->classic->spriteSizes[id]) return false;
        seen[id] = true;
        art->spriteIds[art->spriteCount] = id;
        uint32_t** slot = &art->sprites[art->spriteCount++];
        if (!readPixels(stream, CartoonSpriteScale * size, CartoonSpriteScale * size, slot, SpriteBufferPixels)) return false;
        if (!imageRead(art, CartoonSprite, id, slot)) return false;
    }
    return true;
}

static bool readPicture(gzFile stream, CartoonArt* art, int n, int w, int h, int scale, size_t capacity) {
    uint16_t width, height;
    uint8_t stated;
    if (!readWord(stream, &width) || !readWord(stream, &height) || !readByte(stream, &stated)) return false;
    if (width != w || height != h || stated != scale) return false;
    if (!readPixels(stream, w * scale, h * scale, &art->pictures[n], capacity)) return false;
    return imageRead(art, CartoonPicture, n, &art->pictures[n]);
}

static bool readPictures(gzFile stream, CartoonArt* art) {
    for (int which = 0; which < 2; which++) {
        const SDL_Rect& rect = art->classic->pictureRects[which];
        if (!readPicture(stream, art, which, rect.w, rect.h, CartoonPictureScale, PictureBufferPixels)) return false;
    }
    return readPicture(stream, art, 2, ScreenWidth, ScreenHeight, BackdropScale, BackdropPixels);
}

// The remastered font is a fixed cell, so it only fits a classic font of that pitch.
static bool readFont(gzFile stream, CartoonArt* art) {
    if (art->classic->fontHeight != CartoonCellHeight) return false;
    for (int slot = 0; slot < GlyphSlots; slot++) {
        if (art->classic->glyphs[slot].advance != CartoonCellWidth) return false;
        if (!readPixels(stream, CartoonGlyphWidth, CartoonGlyphHeight, &art->glyphs[slot], GlyphPixels)) return false;
        if (!imageRead(art, CartoonGlyph, slot, &art->glyphs[slot])) return false;
    }
    return true;
}

// Nothing may follow the last glyph: the next read must meet the end of the content.
// gzgets, not gzgetc: once the whole file has been read in, gzgetc reports the end without asking
// inflate again, so a file cut inside the gzip trailer would pass unnoticed. gzgets asks inflate,
// which records the missing trailer as an error that gzclose then returns.
static bool atEnd(gzFile stream) {
    char probe[2];
    return gzgets(stream, probe, sizeof probe) == nullptr && gzeof(stream);
}

static bool readPack(gzFile stream, CartoonArt* art) {
    char magic[4];
    if (!readBytes(stream, magic, 4) || std::memcmp(magic, CartoonMagic, sizeof magic) != 0) return false;
    return readSprites(stream, art) && readPictures(stream, art) && readFont(stream, art) && atEnd(stream);
}

bool decodeCartoon(gzFile stream, CartoonArt* art) {
    art->spriteCount = 0;
    bool ok = readPack(stream, art);
    return gzclose(stream) == Z_OK && ok;
}

static void release(uint32_t** pixels) {
    std::free(*pixels);
    *pixels = nullptr;
}

void releaseCartoon(CartoonArt* art) {
    for (uint32_t*& pixels : art->sprites) release(&pixels);
    for (uint32_t*& pixels : art->pictures) release(&pixels);
    for (uint32_t*& pixels : art->glyphs) release(&pixels);
}

// What the state record holds of the resource pack, as far as the pack's checks ask.
static void factsInState(PackFacts* facts) {
    for (int id = 0; id < SpriteIds; id++) facts->spriteSizes[id] = a.art[id].size;
    for (int slot = 0; slot < GlyphSlots; slot++) {
        const Glyph& glyph = a.glyphs[slot];
        facts->glyphs[slot] = {nullptr, glyph.width, glyph.advance, glyph.offset};
    }
    facts->fontHeight = a.fontHeight;
    std::memcpy(facts->pictureRects, a.pictureRects, sizeof facts->pictureRects);
}

bool loadCartoon(gzFile stream) {
    PackFacts facts = {};
    factsInState(&facts);
    CartoonArt art = {};
    art.classic = &facts;
    bool ok = decodeCartoon(stream, &art) && buildCartoon(&art);
    releaseCartoon(&art);
    return ok;
}
