#include "assets/cartoon.h"

#include <cstdlib>
#include <cstring>

#include "assets/packformat.h"
#include "assets/sink.h"
#include "assets/textures.h"

// Pixels in the buffer of each kind of image: room for the largest that a pack may give.
inline constexpr size_t SpriteBufferPixels = CartoonSpriteScale * MostSpriteSize * CartoonSpriteScale * MostSpriteSize;
inline constexpr size_t PictureBufferPixels = CartoonPictureScale * ScreenWidth * CartoonPictureScale * ScreenHeight;
inline constexpr size_t BackdropPixels = BackdropScale * ScreenWidth * BackdropScale * ScreenHeight;
inline constexpr size_t GlyphPixels = CartoonGlyphWidth * CartoonGlyphHeight;

static bool readImage(Reader* reader, uint32_t* pixels, size_t count) {
    if (!readBytes(reader, pixels, count * sizeof(uint32_t))) return false;
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        for (size_t i = 0; i < count; i++) pixels[i] = SDL_SwapLE32(pixels[i]);
    return true;
}

// One w x h image into the slot's buffer; when the slot has none, a new one for up to capacity pixels.
// False when the image would not fit, memory is short or the content ends first.
static bool readPixels(Reader* reader, int w, int h, uint32_t** slot, size_t capacity) {
    size_t count = static_cast<size_t>(w) * h;
    if (!readCheck(reader, count <= capacity, "image too large")) return false;
    if (!*slot) *slot = static_cast<uint32_t*>(std::malloc(capacity * sizeof(uint32_t)));
    return readCheck(reader, *slot != nullptr, ReadNoMemory) && readImage(reader, *slot, count);
}

// The image in the slot has been read and checked. With a sink it goes there at once, so that its
// texture can be made while the next image inflates, and leaves the record; false when the sink
// took it no more.
static bool imageRead(CartoonArt* art, CartoonKind kind, int32_t index, uint32_t** slot) {
    if (!art->sink) return true;
    Piece piece = {nullptr, {kind, index, *slot}};
    *slot = nullptr;
    art->sinkRefused = !sinkPiece(art->sink, &piece);
    return !art->sinkRefused;
}

int32_t spritesGiven(const PackFacts* classic) {
    int32_t given = 0;
    for (uint8_t size : classic->spriteSizes) given += size != 0;
    return given;
}

bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    uint32_t* pixels = nullptr;
    Reader reader = gzipReader(stream);
    bool ok = readPixels(&reader, w, h, &pixels, static_cast<size_t>(w) * h) && storeArt(pixels, w, h, colour, gray);
    std::free(pixels);
    return ok;
}

static bool readSprites(Reader* reader, CartoonArt* art) {
    int32_t given = spritesGiven(art->classic);
    reader->part = "sprite count";
    uint16_t count = read16(reader);
    // A resource pack gives at most MostSprites; the bound also keeps art's table safe.
    if (!readCheck(reader, count == given && count <= MostSprites, "not the resource pack's")) return false;
    reader->part = "sprites";
    bool seen[SpriteIds] = {};
    for (int i = 0; i < count; i++) {
        uint16_t id = read16(reader);
        uint8_t size = read8(reader);
        // A size of 0 would also match an id that the resource pack never gave.
        if (!readCheck(reader, id < SpriteIds, "id past 4007") || !readCheck(reader, !seen[id], "id given twice") ||
            !readCheck(reader, art->classic->spriteSizes[id] != 0, "id not in the resource pack") ||
            !readCheck(reader, size == art->classic->spriteSizes[id], "size not the resource pack's"))
            return false;
        seen[id] = true;
        art->spriteIds[art->spriteCount] = id;
        uint32_t** slot = &art->sprites[art->spriteCount++];
        if (!readPixels(reader, CartoonSpriteScale * size, CartoonSpriteScale * size, slot, SpriteBufferPixels)) return false;
        if (!imageRead(art, CartoonSprite, id, slot)) return readCheck(reader, false, "images taken no more");
    }
    return true;
}

static bool readPicture(Reader* reader, CartoonArt* art, int n, int w, int h, int scale, size_t capacity) {
    uint16_t width = read16(reader), height = read16(reader);
    uint8_t stated = read8(reader);
    if (!readCheck(reader, width == w && height == h, "size not the resource pack's") ||
        !readCheck(reader, stated == scale, "wrong scale"))
        return false;
    if (!readPixels(reader, w * scale, h * scale, &art->pictures[n], capacity)) return false;
    return imageRead(art, CartoonPicture, n, &art->pictures[n]) || readCheck(reader, false, "images taken no more");
}

static bool readPictures(Reader* reader, CartoonArt* art) {
    const char* parts[2] = {"title picture", "hall picture"};
    for (int which = 0; which < 2; which++) {
        const SDL_Rect& rect = art->classic->pictureRects[which];
        reader->part = parts[which];
        if (!readPicture(reader, art, which, rect.w, rect.h, CartoonPictureScale, PictureBufferPixels)) return false;
    }
    reader->part = "backdrop";
    return readPicture(reader, art, 2, ScreenWidth, ScreenHeight, BackdropScale, BackdropPixels);
}

// The remastered font is a fixed cell, so it only fits a classic font of that pitch.
static bool readFont(Reader* reader, CartoonArt* art) {
    reader->part = "glyphs";
    if (!readCheck(reader, art->classic->fontHeight == CartoonCellHeight, "the resource pack's font is not 12 high"))
        return false;
    for (int slot = 0; slot < GlyphSlots; slot++) {
        if (!readCheck(reader, art->classic->glyphs[slot].advance == CartoonCellWidth, "the resource pack's font is not 6 wide"))
            return false;
        if (!readPixels(reader, CartoonGlyphWidth, CartoonGlyphHeight, &art->glyphs[slot], GlyphPixels)) return false;
        if (!imageRead(art, CartoonGlyph, slot, &art->glyphs[slot])) return readCheck(reader, false, "images taken no more");
    }
    return true;
}

// Nothing may follow the last glyph.
static bool readPack(Reader* reader, CartoonArt* art) {
    char magic[4];
    reader->part = "magic";
    readBytes(reader, magic, 4);
    if (!readCheck(reader, std::memcmp(magic, CartoonMagic, sizeof magic) == 0, "not a remastered pack")) return false;
    if (!readSprites(reader, art) || !readPictures(reader, art) || !readFont(reader, art)) return false;
    reader->part = "end";
    return readEnd(reader);
}

bool decodeCartoon(gzFile stream, CartoonArt* art) {
    art->spriteCount = 0;
    art->sinkRefused = false;
    Reader reader = gzipReader(stream);
    readPack(&reader, art);
    bool ok = readClose(&reader);
    art->failure = reader.failure;
    return ok;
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

bool loadCartoon(gzFile stream, const PackFacts* classic, PackSink* sink, ReadFailure* failure) {
    CartoonArt art = {};
    art.classic = classic;
    art.sink = sink;
    bool ok = decodeCartoon(stream, &art);
    // A sink that stopped taking images is not the pack's fault.
    *failure = art.sinkRefused ? ReadFailure{} : art.failure;
    releaseCartoon(&art);
    return ok;
}
