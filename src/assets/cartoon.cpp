#include "assets/cartoon.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "assets/packformat.h"
#include "assets/smooth.h"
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

static SDL_Texture* staticTexture(const uint32_t* pixels, int w, int h) {
    SDL_Texture* texture =
        SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, pixels, 4 * w) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

static void replaceTexture(SDL_Texture** slot, SDL_Texture* texture) {
    if (*slot) SDL_DestroyTexture(*slot);
    *slot = texture;
}

// Makes the textures of one image; true only when every one asked for exists.
static bool makeArt(uint32_t* pixels, int w, int h, SDL_Texture* made[2], bool twin) {
    made[0] = staticTexture(pixels, w, h);
    if (!made[0] || !twin) return made[0] != nullptr;
    for (size_t i = 0; i < static_cast<size_t>(w) * h; i++) pixels[i] = grayPixel(pixels[i]);
    made[1] = staticTexture(pixels, w, h);
    return made[1] != nullptr;
}

bool readArt(gzFile stream, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    size_t count = static_cast<size_t>(w) * h;
    uint32_t* pixels = static_cast<uint32_t*>(std::malloc(count * sizeof(uint32_t)));
    SDL_Texture* made[2] = {};
    bool ok = pixels && readBytes(stream, pixels, count * sizeof(uint32_t));
    if (ok) {
        for (size_t i = 0; i < count; i++) pixels[i] = SDL_SwapLE32(pixels[i]);
        ok = makeArt(pixels, w, h, made, gray != nullptr);
    }
    std::free(pixels);
    if (!ok) {
        if (made[0]) SDL_DestroyTexture(made[0]);
        if (made[1]) SDL_DestroyTexture(made[1]);
        return false;
    }
    replaceTexture(colour, made[0]);
    if (gray) replaceTexture(gray, made[1]);
    return true;
}

static bool readSprites(gzFile stream) {
    int given = 0;
    for (const Sprite& sprite : a.art) given += sprite.size != 0;
    uint16_t count;
    if (!readWord(stream, &count) || count != given) return false;
    bool seen[SpriteIds] = {};
    for (int i = 0; i < count; i++) {
        uint16_t id;
        uint8_t size;
        if (!readWord(stream, &id) || !readByte(stream, &size)) return false;
        // A size of 0 would also match an id that the resource pack never gave.
        if (id >= SpriteIds || seen[id] || size == 0 || size != a.art[id].size) return false;
        seen[id] = true;
        Sprite& sprite = a.art[id];
        if (!readArt(stream, CartoonSpriteScale * size, CartoonSpriteScale * size, &sprite.textures[0], &sprite.textures[1]))
            return false;
    }
    return true;
}

static bool readPicture(gzFile stream, int w, int h, int scale, SDL_Texture** colour, SDL_Texture** gray) {
    uint16_t width, height;
    uint8_t stated;
    if (!readWord(stream, &width) || !readWord(stream, &height) || !readByte(stream, &stated)) return false;
    if (width != w || height != h || stated != scale) return false;
    return readArt(stream, w * scale, h * scale, colour, gray);
}

static bool readPictures(gzFile stream) {
    for (int which = 0; which < 2; which++) {
        const SDL_Rect& rect = a.pictureRects[which];
        if (!readPicture(stream, rect.w, rect.h, CartoonPictureScale, &a.pictures[0][which], &a.pictures[1][which]))
            return false;
    }
    return readPicture(stream, ScreenWidth, ScreenHeight, BackdropScale, &a.backdrop[0], &a.backdrop[1]);
}

// The remastered font is a fixed cell, so it only fits a classic font of that pitch.
static bool readFont(gzFile stream) {
    if (a.fontHeight != CartoonCellHeight) return false;
    for (int slot = 0; slot < GlyphSlots; slot++) {
        Glyph& glyph = a.glyphs[slot];
        if (glyph.advance != CartoonCellWidth || !readArt(stream, CartoonGlyphWidth, CartoonGlyphHeight, &glyph.texture, nullptr))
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

static bool readPack(gzFile stream) {
    char magic[4];
    if (!readBytes(stream, magic, 4) || std::memcmp(magic, CartoonMagic, sizeof magic) != 0) return false;
    return readSprites(stream) && readPictures(stream) && readFont(stream) && atEnd(stream);
}

bool loadCartoon(gzFile stream) {
    bool ok = readPack(stream);
    return gzclose(stream) == Z_OK && ok;
}
