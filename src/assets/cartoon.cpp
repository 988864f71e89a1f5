#include "assets/cartoon.h"

#include <cstdlib>
#include <cstring>

#include "assets/packformat.h"
#include "assets/textures.h"
#include "shell/state.h"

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

// One w x h image into the slot's buffer; when the slot has none, a new one for up to capacity pixels.
// False when the image would not fit, memory is short or the content ends first.
static bool readPixels(gzFile stream, int w, int h, uint32_t** slot, size_t capacity) {
    size_t count = static_cast<size_t>(w) * h;
    if (count > capacity) return false;
    if (!*slot) *slot = static_cast<uint32_t*>(std::malloc(capacity * sizeof(uint32_t)));
    if (!*slot || !readBytes(stream, *slot, count * sizeof(uint32_t))) return false;
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        for (size_t i = 0; i < count; i++) (*slot)[i] = SDL_SwapLE32((*slot)[i]);
    return true;
}

bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    uint32_t* pixels = nullptr;
    bool ok = readPixels(stream, w, h, &pixels, static_cast<size_t>(w) * h) && storeArt(pixels, w, h, colour, gray);
    std::free(pixels);
    return ok;
}

static bool readSprites(gzFile stream, CartoonArt* art) {
    int given = 0;
    for (const Sprite& sprite : a.art) given += sprite.size != 0;
    uint16_t count;
    // A resource pack gives at most MostSprites; the bound also keeps art's table safe.
    if (!readWord(stream, &count) || count != given || count > MostSprites) return false;
    bool seen[SpriteIds] = {};
    for (int i = 0; i < count; i++) {
        uint16_t id;
        uint8_t size;
        if (!readWord(stream, &id) || !readByte(stream, &size)) return false;
        // A size of 0 would also match an id that the resource pack never gave.
        if (id >= SpriteIds || seen[id] || size == 0 || size != a.art[id].size) return false;
        seen[id] = true;
        art->spriteIds[art->spriteCount] = id;
        if (!readPixels(stream, CartoonSpriteScale * size, CartoonSpriteScale * size, &art->sprites[art->spriteCount++],
                        CartoonSpriteScale * MostSpriteSize * CartoonSpriteScale * MostSpriteSize))
            return false;
    }
    return true;
}

static bool readPicture(gzFile stream, int w, int h, int scale, uint32_t** slot, size_t capacity) {
    uint16_t width, height;
    uint8_t stated;
    if (!readWord(stream, &width) || !readWord(stream, &height) || !readByte(stream, &stated)) return false;
    if (width != w || height != h || stated != scale) return false;
    return readPixels(stream, w * scale, h * scale, slot, capacity);
}

static bool readPictures(gzFile stream, CartoonArt* art) {
    for (int which = 0; which < 2; which++) {
        const SDL_Rect& rect = a.pictureRects[which];
        if (!readPicture(stream, rect.w, rect.h, CartoonPictureScale, &art->pictures[which],
                         CartoonPictureScale * ScreenWidth * CartoonPictureScale * ScreenHeight))
            return false;
    }
    return readPicture(stream, ScreenWidth, ScreenHeight, BackdropScale, &art->pictures[2],
                       BackdropScale * ScreenWidth * BackdropScale * ScreenHeight);
}

// The remastered font is a fixed cell, so it only fits a classic font of that pitch.
static bool readFont(gzFile stream, CartoonArt* art) {
    if (a.fontHeight != CartoonCellHeight) return false;
    for (int slot = 0; slot < GlyphSlots; slot++) {
        Glyph& glyph = a.glyphs[slot];
        if (glyph.advance != CartoonCellWidth) return false;
        if (!readPixels(stream, CartoonGlyphWidth, CartoonGlyphHeight, &art->glyphs[slot], CartoonGlyphWidth * CartoonGlyphHeight))
            return false;
        glyph.width = slot == 0 ? 0 : CartoonCellWidth;
        glyph.offset = 0;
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

bool loadCartoon(gzFile stream) {
    CartoonArt art = {};
    bool ok = decodeCartoon(stream, &art) && buildCartoon(&art);
    releaseCartoon(&art);
    return ok;
}
