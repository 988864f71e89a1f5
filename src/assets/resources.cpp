#include "assets/resources.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "assets/packformat.h"
#include "assets/smooth.h"
#include "shell/state.h"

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

// Both textures of one image: the colour one into slots[0], the gray one into slots[1].
// The image is turned gray in place.
static bool smoothPair(uint32_t* pixels, int w, int h, SDL_Texture* slots[2]) {
    slots[0] = smoothArt(a.renderer, pixels, w, h);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; i++) pixels[i] = grayPixel(pixels[i]);
    slots[1] = smoothArt(a.renderer, pixels, w, h);
    return slots[0] && slots[1];
}

static bool readPalette(FILE* stream) {
    for (SDL_Color& colour : a.palette) {
        uint8_t rgb[3];
        if (!readBytes(stream, rgb, 3)) return false;
        colour = {rgb[0], rgb[1], rgb[2], 255};
    }
    return true;
}

static uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    return static_cast<uint32_t>(r) | g << 8 | b << 16 | static_cast<uint32_t>(alpha) << 24;
}

static bool readSprite(FILE* stream) {
    uint16_t id;
    uint8_t size;
    if (!readWord(stream, &id) || !readByte(stream, &size)) return false;
    if (id >= SpriteIds || !validSpriteSize(size) || a.art[id].size) return false;
    uint8_t indices[MostSpriteSize * MostSpriteSize];
    uint32_t image[MostSpriteSize * MostSpriteSize];
    if (!readBytes(stream, indices, size * size)) return false;
    for (int i = 0; i < size * size; i++) {
        if (indices[i] >= SpriteColours) return false;
        SDL_Color c = a.palette[indices[i]];
        // Index 0 is the transparent one, whatever colour the palette gives it.
        image[i] = rgba(c.r, c.g, c.b, indices[i] ? 255 : 0);
    }
    a.art[id].size = size;
    return smoothPair(image, size, size, a.art[id].textures);
}

static bool readGlyph(FILE* stream, Glyph* glyph) {
    uint8_t width, offset, advance;
    if (!readByte(stream, &width) || !readByte(stream, &offset) || !readByte(stream, &advance)) return false;
    if (width > MostGlyphWidth || advance < 1 || advance > MostGlyphWidth) return false;
    glyph->width = width;
    glyph->offset = static_cast<int8_t>(offset);
    glyph->advance = advance;
    if (width == 0) return true;
    uint8_t ink[MostGlyphWidth * MostFontHeight];
    uint32_t image[MostGlyphWidth * MostFontHeight];
    int count = width * a.fontHeight;
    if (!readBytes(stream, ink, count)) return false;
    for (int i = 0; i < count; i++) image[i] = ink[i] ? 0xffffffffu : 0;
    glyph->texture = smoothArt(a.renderer, image, width, a.fontHeight);
    return glyph->texture != nullptr;
}

static bool readFont(FILE* stream) {
    uint8_t height;
    if (!readByte(stream, &height) || height < 1 || height > MostFontHeight) return false;
    a.fontHeight = height;
    for (Glyph& glyph : a.glyphs)
        if (!readGlyph(stream, &glyph)) return false;
    return true;
}

SDL_Texture* readImage(FILE* stream, SDL_Rect* rect, SDL_Texture** gray) {
    uint16_t w, h;
    bool sized = readWord(stream, &w);
    sized = readWord(stream, &h) && sized;
    if (!sized || w < 1 || w > ScreenWidth || h < 1 || h > ScreenHeight) return nullptr;
    size_t count = static_cast<size_t>(w) * h;
    uint32_t* pixels = static_cast<uint32_t*>(std::malloc(count * sizeof(uint32_t)));
    SDL_Texture* pair[2] = {};
    bool ok = pixels && readBytes(stream, pixels, count * sizeof(uint32_t));
    if (ok) {
        for (size_t i = 0; i < count; i++) pixels[i] = SDL_SwapLE32(pixels[i]);
        ok = smoothPair(pixels, w, h, pair);
    }
    std::free(pixels);
    if (!ok) {
        if (pair[0]) SDL_DestroyTexture(pair[0]);
        if (pair[1]) SDL_DestroyTexture(pair[1]);
        return nullptr;
    }
    *rect = {(ScreenWidth - w) / 2, 0, w, h};
    *gray = pair[1];
    return pair[0];
}

// Everything up to the waveforms, front to back; the stream stays open.
static bool readPack(FILE* stream) {
    char magic[4];
    if (!readBytes(stream, magic, 4) || std::memcmp(magic, ResourceMagic, sizeof magic) != 0) return false;
    if (!readPalette(stream)) return false;
    uint16_t sprites;
    if (!readWord(stream, &sprites) || sprites < 1 || sprites > MostSprites) return false;
    for (int i = 0; i < sprites; i++)
        if (!readSprite(stream)) return false;
    if (!readFont(stream)) return false;
    for (int which = 0; which < 2; which++) {
        a.pictures[0][which] = readImage(stream, &a.pictureRects[which], &a.pictures[1][which]);
        if (!a.pictures[0][which]) return false;
    }
    return readBytes(stream, a.waveforms, sizeof a.waveforms);
}

bool loadResources(FILE* stream) {
    bool ok = readPack(stream);
    std::fclose(stream);
    return ok;
}
