/*
 * Decodes the classic pack into a plain memory record, then passes that record on as a single
 * piece. Every read goes through a Reader, whose part field names the section being read and whose
 * failure becomes the record's. Sections depend on earlier ones: sprites look their colours up in
 * the palette, and glyph bitmaps need the font height. Decoding touches only the record;
 * storeFacts is the separate step that writes to the shared state.
 */
#include "assets/resources.h"

#include <cstdlib>
#include <cstring>

#include "assets/packformat.h"
#include "assets/sink.h"
#include "assets/textures.h"
#include "core/state.h"

static bool readPalette(Reader* reader, PackFacts* facts) {
    reader->part = "palette";
    for (SDL_Color& colour : facts->palette) {
        uint8_t rgb[3];
        if (!readBytes(reader, rgb, 3)) return false;
        colour = {rgb[0], rgb[1], rgb[2], 255};
    }
    return true;
}

// Red takes the lowest byte and alpha the highest: 1, 2, 3 with alpha 255 gives 0xff030201.
static uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    return static_cast<uint32_t>(r) | g << 8 | b << 16 | static_cast<uint32_t>(alpha) << 24;
}

// Appends at spriteCount, which stays inside the arrays because readPack admits at most
// MostSprites records.
static bool readSprite(Reader* reader, ClassicArt* art) {
    uint16_t id = read16(reader);
    uint8_t size = read8(reader);
    // The id is checked first because the last test uses it as an index. A stored size of 0 means
    // the id has not been seen yet.
    if (!readCheck(reader, id < SpriteIds, "id past 4007") || !readCheck(reader, validSpriteSize(size), "size not 4, 8 or 16") ||
        !readCheck(reader, art->facts.spriteSizes[id] == 0, "id given twice"))
        return false;
    uint8_t indices[MostSpriteSize * MostSpriteSize];
    uint32_t* image = art->sprites[art->spriteCount];
    if (!readBytes(reader, indices, size * size)) return false;
    for (int i = 0; i < size * size; i++) {
        if (!readCheck(reader, indices[i] < SpriteColours, "palette index past 15")) return false;
        SDL_Color c = art->facts.palette[indices[i]];
        // Index 0 is the transparent one, whatever colour the palette gives it.
        image[i] = rgba(c.r, c.g, c.b, indices[i] ? 255 : 0);
    }
    // Stored only once the image is complete; from here on the same id counts as a duplicate.
    art->facts.spriteSizes[id] = size;
    art->spriteIds[art->spriteCount++] = id;
    return true;
}

static bool readGlyph(Reader* reader, uint8_t fontHeight, Glyph* glyph, uint32_t* image) {
    // Declarators in one declaration run left to right, so the three bytes are read in the pack's
    // order.
    uint8_t width = read8(reader), offset = read8(reader), advance = read8(reader);
    if (!readCheck(reader, width <= MostGlyphWidth, "width past 16") ||
        !readCheck(reader, advance >= 1 && advance <= MostGlyphWidth, "advance not 1..16"))
        return false;
    glyph->width = width;
    // The byte is a signed offset: 255 means -1.
    glyph->offset = static_cast<int8_t>(offset);
    glyph->advance = advance;
    // A glyph of width 0 has no bitmap bytes in the pack, only its measures, so its image is left
    // as it was.
    if (width == 0) return true;
    uint8_t ink[MostGlyphWidth * MostFontHeight];
    // One byte per pixel, rows packed at the glyph's own width: 6 x 12 reads 72 bytes. Both
    // factors are at most 16, so ink holds them.
    int count = width * fontHeight;
    if (!readBytes(reader, ink, count)) return false;
    for (int i = 0; i < count; i++) image[i] = ink[i] ? 0xffffffffu : 0;
    return true;
}

static bool readFont(Reader* reader, ClassicArt* art) {
    reader->part = "font";
    uint8_t height = read8(reader);
    if (!readCheck(reader, height >= 1 && height <= MostFontHeight, "height not 1..16")) return false;
    art->facts.fontHeight = height;
    reader->part = "glyphs";
    for (int slot = 0; slot < GlyphSlots; slot++)
        if (!readGlyph(reader, height, &art->facts.glyphs[slot], art->glyphs[slot])) return false;
    return true;
}

// One picture record into the slot's buffer (a new one for the largest picture when the slot has
// none) and its centred place (through rect).
static bool readPicture(Reader* reader, SDL_Rect* rect, uint32_t** slot) {
    uint16_t w = read16(reader), h = read16(reader);
    // These limits keep the pixels inside the screen-sized buffer and the centred x from going
    // negative: a width of 300 gives x = (512 - 300) / 2 = 106.
    if (!readCheck(reader, w >= 1 && w <= ScreenWidth, "width not 1..512") ||
        !readCheck(reader, h >= 1 && h <= ScreenHeight, "height not 1..384"))
        return false;
    if (!*slot) *slot = static_cast<uint32_t*>(std::malloc(ScreenWidth * ScreenHeight * sizeof(uint32_t)));
    size_t count = static_cast<size_t>(w) * h;
    if (!readCheck(reader, *slot != nullptr, ReadNoMemory) || !readBytes(reader, *slot, count * sizeof(uint32_t))) return false;
    // The pack stores each pixel as a little-endian 32-bit value, so only a big-endian machine has
    // to swap.
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        for (size_t i = 0; i < count; i++) (*slot)[i] = SDL_SwapLE32((*slot)[i]);
    *rect = {(ScreenWidth - w) / 2, 0, w, h};
    return true;
}

// rect and gray are written only on success; a failure leaves the caller's values alone.
SDL_Texture* readImage(FILE* stream, SDL_Rect* rect, SDL_Texture** gray) {
    SDL_Rect place;
    uint32_t* pixels = nullptr;
    Reader reader = fileReader(stream);
    bool ok = readPicture(&reader, &place, &pixels);
    SDL_Texture* pair[2] = {};
    ok = ok && smoothPair(pixels, place.w, place.h, pair);
    std::free(pixels);
    // Either texture of the pair may exist when the other could not be made, so each is tested by
    // itself.
    if (!ok) {
        if (pair[0]) SDL_DestroyTexture(pair[0]);
        if (pair[1]) SDL_DestroyTexture(pair[1]);
        return nullptr;
    }
    *rect = place;
    *gray = pair[1];
    return pair[0];
}

// Everything up to the waveforms, front to back; bytes after them are never read.
static bool readPack(Reader* reader, ClassicArt* art) {
    char magic[4];
    reader->part = "magic";
    readBytes(reader, magic, 4);
    if (!readCheck(reader, std::memcmp(magic, ResourceMagic, sizeof magic) == 0, "not a resource pack") ||
        !readPalette(reader, &art->facts))
        return false;
    reader->part = "sprite count";
    uint16_t sprites = read16(reader);
    if (!readCheck(reader, sprites >= 1 && sprites <= MostSprites, "not 1..64")) return false;
    reader->part = "sprites";
    for (int i = 0; i < sprites; i++)
        if (!readSprite(reader, art)) return false;
    if (!readFont(reader, art)) return false;
    const char* pictures[2] = {"title picture", "hall picture"};
    for (int which = 0; which < 2; which++) {
        reader->part = pictures[which];
        if (!readPicture(reader, &art->facts.pictureRects[which], &art->pictures[which])) return false;
    }
    reader->part = "waveforms";
    return readBytes(reader, art->facts.waveforms, sizeof art->facts.waveforms);
}

// The cleared facts let the duplicate check start afresh, while the picture pointers are kept so
// that their buffers serve again. The verdict comes from readClose, not from readPack's result.
bool decodeResources(FILE* stream, ClassicArt* art) {
    art->spriteCount = 0;
    art->facts = {};
    Reader reader = fileReader(stream);
    readPack(&reader, art);
    bool ok = readClose(&reader);
    art->failure = reader.failure;
    return ok;
}

// The pointers are reset so that a second release does no harm and a later decoding allocates
// anew.
void releaseResources(ClassicArt* art) {
    for (uint32_t*& pixels : art->pictures) {
        std::free(pixels);
        pixels = nullptr;
    }
}

void storeFacts(const PackFacts* facts) {
    static_assert(sizeof a.palette == sizeof facts->palette, "the state keeps the whole palette");
    std::memcpy(a.palette, facts->palette, sizeof a.palette);
    // Ids the pack lacks are written too, as size 0, so no size from an earlier pack stays behind.
    for (int id = 0; id < SpriteIds; id++) a.art[id].size = facts->spriteSizes[id];
    for (int slot = 0; slot < GlyphSlots; slot++) {
        const Glyph& glyph = facts->glyphs[slot];
        a.glyphs[slot] = {a.glyphs[slot].texture, glyph.width, glyph.advance, glyph.offset};
    }
    a.fontHeight = facts->fontHeight;
    std::memcpy(a.pictureRects, facts->pictureRects, sizeof a.pictureRects);
    static_assert(sizeof a.audio.waveforms == sizeof facts->waveforms, "the synthesiser holds the pack's waveforms");
    std::memcpy(a.audio.waveforms, facts->waveforms, sizeof a.audio.waveforms);
}

bool loadResources(FILE* stream, PackSink* sink, PackFacts* facts, ReadFailure* failure) {
    // The record must start zeroed, since readPicture takes any non-null picture pointer for a
    // usable buffer.
    Piece piece = {static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt))), {}};
    if (!piece.classic) {
        // decodeResources would have closed the stream, but it is not reached on this path.
        std::fclose(stream);
        *failure = {"pack", ReadNoMemory};
        return false;
    }
    bool ok = decodeResources(stream, piece.classic);
    *failure = piece.classic->failure;
    if (!ok) {
        releasePiece(&piece);
        return false;
    }
    *facts = piece.classic->facts;
    // The facts are copied before this call because the sink owns the piece afterwards and may
    // already have freed it.
    return sinkPiece(sink, &piece);
}
