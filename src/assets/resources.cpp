#include "assets/resources.h"

#include <cstdlib>
#include <cstring>

#include "assets/packformat.h"
#include "assets/textures.h"
#include "core/state.h"

static bool readBytes(FILE* stream, void* into, size_t count) {
    return std::fread(into, 1, count, stream) == count;
}

static bool readByte(FILE* stream, uint8_t* value) { return readBytes(stream, value, 1); }

static bool readWord(FILE* stream, uint16_t* value) {
    uint8_t bytes[2];
    if (!readBytes(stream, bytes, 2)) return false;
    *value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

static bool readPalette(FILE* stream, PackFacts* facts) {
    for (SDL_Color& colour : facts->palette) {
        uint8_t rgb[3];
        if (!readBytes(stream, rgb, 3)) return false;
        colour = {rgb[0], rgb[1], rgb[2], 255};
    }
    return true;
}

static uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    return static_cast<uint32_t>(r) | g << 8 | b << 16 | static_cast<uint32_t>(alpha) << 24;
}

static bool readSprite(FILE* stream, ClassicArt* art) {
    uint16_t id;
    uint8_t size;
    if (!readWord(stream, &id) || !readByte(stream, &size)) return false;
    if (id >= SpriteIds || !validSpriteSize(size) || art->facts.spriteSizes[id]) return false;
    uint8_t indices[MostSpriteSize * MostSpriteSize];
    uint32_t* image = art->sprites[art->spriteCount];
    if (!readBytes(stream, indices, size * size)) return false;
    for (int i = 0; i < size * size; i++) {
        if (indices[i] >= SpriteColours) return false;
        SDL_Color c = art->facts.palette[indices[i]];
        // Index 0 is the transparent one, whatever colour the palette gives it.
        image[i] = rgba(c.r, c.g, c.b, indices[i] ? 255 : 0);
    }
    art->facts.spriteSizes[id] = size;
    art->spriteIds[art->spriteCount++] = id;
    return true;
}

static bool readGlyph(FILE* stream, uint8_t fontHeight, Glyph* glyph, uint32_t* image) {
    uint8_t width, offset, advance;
    if (!readByte(stream, &width) || !readByte(stream, &offset) || !readByte(stream, &advance)) return false;
    if (width > MostGlyphWidth || advance < 1 || advance > MostGlyphWidth) return false;
    glyph->width = width;
    glyph->offset = static_cast<int8_t>(offset);
    glyph->advance = advance;
    if (width == 0) return true;
    uint8_t ink[MostGlyphWidth * MostFontHeight];
    int count = width * fontHeight;
    if (!readBytes(stream, ink, count)) return false;
    for (int i = 0; i < count; i++) image[i] = ink[i] ? 0xffffffffu : 0;
    return true;
}

static bool readFont(FILE* stream, ClassicArt* art) {
    uint8_t height;
    if (!readByte(stream, &height) || height < 1 || height > MostFontHeight) return false;
    art->facts.fontHeight = height;
    for (int slot = 0; slot < GlyphSlots; slot++)
        if (!readGlyph(stream, height, &art->facts.glyphs[slot], art->glyphs[slot])) return false;
    return true;
}

// One picture record into the slot's buffer (a new one for the largest picture when the slot has
// none) and its centred place (through rect).
static bool readPicture(FILE* stream, SDL_Rect* rect, uint32_t** slot) {
    uint16_t w, h;
    bool sized = readWord(stream, &w);
    sized = readWord(stream, &h) && sized;
    if (!sized || w < 1 || w > ScreenWidth || h < 1 || h > ScreenHeight) return false;
    if (!*slot) *slot = static_cast<uint32_t*>(std::malloc(ScreenWidth * ScreenHeight * sizeof(uint32_t)));
    size_t count = static_cast<size_t>(w) * h;
    if (!*slot || !readBytes(stream, *slot, count * sizeof(uint32_t))) return false;
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        for (size_t i = 0; i < count; i++) (*slot)[i] = SDL_SwapLE32((*slot)[i]);
    *rect = {(ScreenWidth - w) / 2, 0, w, h};
    return true;
}

SDL_Texture* readImage(FILE* stream, SDL_Rect* rect, SDL_Texture** gray) {
    SDL_Rect place;
    uint32_t* pixels = nullptr;
    bool ok = readPicture(stream, &place, &pixels);
    SDL_Texture* pair[2] = {};
    ok = ok && smoothPair(pixels, place.w, place.h, pair);
    std::free(pixels);
    if (!ok) {
        if (pair[0]) SDL_DestroyTexture(pair[0]);
        if (pair[1]) SDL_DestroyTexture(pair[1]);
        return nullptr;
    }
    *rect = place;
    *gray = pair[1];
    return pair[0];
}

// Everything up to the waveforms, front to back; the stream stays open.
static bool readPack(FILE* stream, ClassicArt* art) {
    char magic[4];
    if (!readBytes(stream, magic, 4) || std::memcmp(magic, ResourceMagic, sizeof magic) != 0) return false;
    if (!readPalette(stream, &art->facts)) return false;
    uint16_t sprites;
    if (!readWord(stream, &sprites) || sprites < 1 || sprites > MostSprites) return false;
    for (int i = 0; i < sprites; i++)
        if (!readSprite(stream, art)) return false;
    if (!readFont(stream, art)) return false;
    for (int which = 0; which < 2; which++)
        if (!readPicture(stream, &art->facts.pictureRects[which], &art->pictures[which])) return false;
    return readBytes(stream, art->facts.waveforms, sizeof art->facts.waveforms);
}

bool decodeResources(FILE* stream, ClassicArt* art) {
    art->spriteCount = 0;
    art->facts = {};
    bool ok = readPack(stream, art);
    std::fclose(stream);
    return ok;
}

void releaseResources(ClassicArt* art) {
    for (uint32_t*& pixels : art->pictures) {
        std::free(pixels);
        pixels = nullptr;
    }
}

void storeFacts(const PackFacts* facts) {
    static_assert(sizeof a.palette == sizeof facts->palette, "the state keeps the whole palette");
    std::memcpy(a.palette, facts->palette, sizeof a.palette);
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

bool loadResources(FILE* stream, bool textures) {
    ClassicArt* art = static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt)));
    if (!art) {
        std::fclose(stream);
        return false;
    }
    bool ok = decodeResources(stream, art);
    if (ok) storeFacts(&art->facts);
    ok = ok && (!textures || buildResources(art));
    releaseResources(art);
    std::free(art);
    return ok;
}
