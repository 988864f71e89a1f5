#include "assets/cartoon.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "assets/packformat.h"
#include "assets/textures.h"
#include "core/state.h"

// The record's smallest spare of at least capacity pixels, taken out of the spares; none if none.
static uint32_t* takeSpare(CartoonArt* art, size_t capacity) {
    std::lock_guard<std::mutex> hold(art->spareLock);
    int best = -1;
    for (int i = 0; i < art->spareCount; i++)
        if (art->spares[i].capacity >= capacity && (best < 0 || art->spares[i].capacity < art->spares[best].capacity)) best = i;
    uint32_t* pixels = nullptr;
    if (best >= 0) {
        pixels = art->spares[best].pixels;
        art->spares[best] = art->spares[--art->spareCount];
    }
    return pixels;
}

// While textures are being made behind the reading, it may run this many images ahead; beyond
// that it waits for a spare instead of taking new memory.
enum : int32_t { ReadAhead = 2 };

static bool worthWaiting(const CartoonArt* art) {
    return art->spared && art->taking && art->imagesRead - art->imagesTaken >= ReadAhead;
}

// A buffer for capacity pixels: a spare when one is big enough or comes soon enough, else a new one.
static uint32_t* takeBuffer(CartoonArt* art, size_t capacity) {
    uint32_t* pixels = art ? takeSpare(art, capacity) : nullptr;
    while (!pixels && art && worthWaiting(art)) {
        SDL_SemWait(art->spared);
        pixels = takeSpare(art, capacity);
    }
    return pixels ? pixels : static_cast<uint32_t*>(std::malloc(capacity * sizeof(uint32_t)));
}

// Keeps the buffer among the spares; when they are full, the smallest buffer goes instead, since a
// big spare can stand in for a small one but not the other way round.
void spareImage(CartoonArt* art, uint32_t** slot, size_t capacity) {
    SpareBuffer given = {*slot, capacity};
    if (given.pixels) {
        std::lock_guard<std::mutex> hold(art->spareLock);
        if (art->spareCount < MostSpares) {
            art->spares[art->spareCount++] = given;
            given.pixels = nullptr;
        } else {
            int smallest = 0;
            for (int i = 1; i < art->spareCount; i++)
                if (art->spares[i].capacity < art->spares[smallest].capacity) smallest = i;
            if (art->spares[smallest].capacity < capacity) std::swap(art->spares[smallest], given);
        }
    }
    std::free(given.pixels);
    *slot = nullptr;
    art->imagesTaken++;
    if (art->spared) SDL_SemPost(art->spared);
}

void offerImage(CartoonArt* art, int32_t n, uint32_t* pixels) {
    art->offers[n] = pixels;
    if (art->spared) SDL_SemPost(art->spared);
}

void stopTaking(CartoonArt* art) {
    art->offering = false;
    for (std::atomic<uint32_t*>& offer : art->offers) offer = nullptr;
    art->taking = false;
    if (art->spared) SDL_SemPost(art->spared);
}

static bool readImage(Reader* reader, uint32_t* pixels, size_t count) {
    if (!readBytes(reader, pixels, count * sizeof(uint32_t))) return false;
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        for (size_t i = 0; i < count; i++) pixels[i] = SDL_SwapLE32(pixels[i]);
    return true;
}

// One w x h image into the slot's buffer; when the slot has none, one for up to capacity pixels.
// False when the image would not fit, memory is short or the content ends first.
static bool readPixels(Reader* reader, CartoonArt* art, int w, int h, uint32_t** slot, size_t capacity) {
    size_t count = static_cast<size_t>(w) * h;
    if (!readCheck(reader, count <= capacity, "image too large")) return false;
    if (!*slot) *slot = takeBuffer(art, capacity);
    return readCheck(reader, *slot != nullptr, ReadNoMemory) && readImage(reader, *slot, count);
}

// Fixed image n, whose size w x h is already checked, into the memory offered for it, else as
// readPixels does.
static bool readFixed(Reader* reader, CartoonArt* art, int n, int w, int h, uint32_t** slot, size_t capacity) {
    uint32_t* offered = art->offers[n].exchange(nullptr);
    while (!offered && art->offering && art->spared) {
        SDL_SemWait(art->spared);
        offered = art->offers[n].exchange(nullptr);
    }
    art->offerTaken[n] = offered != nullptr;
    if (!offered) return readPixels(reader, art, w, h, slot, capacity);
    return readImage(reader, offered, static_cast<size_t>(w) * h);
}

static void tellProgress(CartoonArt* art) {
    if (art->progress) SDL_SemPost(art->progress);
}

// The image's pixels are complete: whoever makes textures behind the reading may take it.
static void imageRead(CartoonArt* art) {
    art->imagesRead++;
    tellProgress(art);
}

bool hasImage(const CartoonArt* art, int32_t n) { return art->imagesRead > n; }

void awaitReadingEnd(CartoonArt* art) {
    while (!art->readingOver && art->progress) SDL_SemWait(art->progress);
}

bool awaitImage(CartoonArt* art, int32_t n) {
    while (art->imagesRead <= n) {
        if (art->readingOver || !art->progress) return art->imagesRead > n;
        SDL_SemWait(art->progress);
    }
    return true;
}

int32_t spritesGiven() {
    int32_t given = 0;
    for (const Sprite& sprite : a.art) given += sprite.size != 0;
    return given;
}

bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    uint32_t* pixels = nullptr;
    Reader reader = gzipReader(stream);
    bool ok = readPixels(&reader, nullptr, w, h, &pixels, static_cast<size_t>(w) * h) && storeArt(pixels, w, h, colour, gray);
    std::free(pixels);
    return ok;
}

static bool readSprites(Reader* reader, CartoonArt* art) {
    int32_t given = spritesGiven();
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
            !readCheck(reader, a.art[id].size != 0, "id not in the resource pack") ||
            !readCheck(reader, size == a.art[id].size, "size not the resource pack's"))
            return false;
        seen[id] = true;
        art->spriteIds[art->spriteCount] = id;
        if (!readPixels(reader, art, CartoonSpriteScale * size, CartoonSpriteScale * size, &art->sprites[art->spriteCount++],
                        SpriteBufferPixels))
            return false;
        imageRead(art);
    }
    return true;
}

static bool readPicture(Reader* reader, CartoonArt* art, int n, int w, int h, int scale, size_t capacity) {
    uint16_t width = read16(reader), height = read16(reader);
    uint8_t stated = read8(reader);
    if (!readCheck(reader, width == w && height == h, "size not the resource pack's") ||
        !readCheck(reader, stated == scale, "wrong scale"))
        return false;
    if (!readFixed(reader, art, n, w * scale, h * scale, &art->pictures[n], capacity)) return false;
    imageRead(art);
    return true;
}

static bool readPictures(Reader* reader, CartoonArt* art) {
    const char* parts[2] = {"title picture", "hall picture"};
    for (int which = 0; which < 2; which++) {
        const SDL_Rect& rect = a.pictureRects[which];
        reader->part = parts[which];
        if (!readPicture(reader, art, which, rect.w, rect.h, CartoonPictureScale, PictureBufferPixels)) return false;
    }
    reader->part = "backdrop";
    return readPicture(reader, art, 2, ScreenWidth, ScreenHeight, BackdropScale, BackdropPixels);
}

// The remastered font is a fixed cell, so it only fits a classic font of that pitch.
static bool readFont(Reader* reader, CartoonArt* art) {
    reader->part = "glyphs";
    if (!readCheck(reader, a.fontHeight == CartoonCellHeight, "the resource pack's font is not 12 high")) return false;
    for (int slot = 0; slot < GlyphSlots; slot++) {
        Glyph& glyph = a.glyphs[slot];
        if (!readCheck(reader, glyph.advance == CartoonCellWidth, "the resource pack's font is not 6 wide")) return false;
        if (!readFixed(reader, art, 3 + slot, CartoonGlyphWidth, CartoonGlyphHeight, &art->glyphs[slot], GlyphPixels))
            return false;
        glyph.width = slot == 0 ? 0 : CartoonCellWidth;
        glyph.offset = 0;
        imageRead(art);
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
    art->imagesRead = 0;
    art->imagesTaken = 0;
    art->readingOver = false;
    Reader reader = gzipReader(stream);
    readPack(&reader, art);
    bool ok = readClose(&reader);
    art->failure = reader.failure;
    if (!ok) art->imagesRead = 0; // a pack that fails holds no image to take
    art->readingOver = true;
    tellProgress(art);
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
    for (int i = 0; i < art->spareCount; i++) std::free(art->spares[i].pixels);
    art->spareCount = 0;
}

bool loadCartoon(gzFile stream, ReadFailure* failure) {
    CartoonArt art = {};
    bool ok = decodeCartoon(stream, &art) && buildCartoon(&art);
    if (failure) *failure = art.failure;
    releaseCartoon(&art);
    return ok;
}
