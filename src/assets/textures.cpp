/*
 * Turns decoded images into SDL textures and keeps them in the state record, as colour and gray
 * pairs for sprites and pictures and singly for glyphs. buildResources fills the tables from a
 * classic pack, while storeArt swaps new textures into slots that may already hold some. Graying
 * overwrites the source pixels, so the colour texture has to be made first. Except in blankTexture
 * and staticTexture, the renderer comes from the state record and must exist beforehand.
 */
#include "assets/textures.h"

#include <cstdlib>

#include "assets/burst_art.h"
#include "assets/packformat.h"
#include "assets/smooth.h"
#include "core/state.h"

SDL_Texture* blankTexture(SDL_Renderer* renderer, int w, int h, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, access, w, h);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* staticTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h) {
    SDL_Texture* texture = blankTexture(renderer, w, h, SDL_TEXTUREACCESS_STATIC);
    // Rows are tightly packed at four bytes a pixel. If the upload fails the texture is destroyed,
    // so no caller receives one with undefined content.
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels, 4 * w) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

void turnGray(uint32_t* pixels, int w, int h) {
    for (size_t i = 0; i < static_cast<size_t>(w) * h; i++) pixels[i] = grayPixel(pixels[i]);
}

bool smoothPair(uint32_t* pixels, int w, int h, SDL_Texture* made[2]) {
    // Both entries are written even if the first texture fails, so the caller finds either a
    // texture or null in each.
    made[0] = smoothArt(a.renderer, pixels, w, h);
    turnGray(pixels, w, h);
    made[1] = smoothArt(a.renderer, pixels, w, h);
    return made[0] && made[1];
}

// An explosion frame's colour and gray textures, enlarged with ragged edges and texels kept sharp.
static bool burstPair(int32_t id, uint32_t* pixels, int size, SDL_Texture* made[2]) {
    int32_t factor = burstFactor(id), edge = size * factor;
    uint32_t* big = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * size_t(edge) * size_t(edge)));
    if (!big) return false;
    roughenBurst(pixels, size, factor, big);
    made[0] = staticTexture(a.renderer, big, edge, edge);
    turnGray(pixels, size, size);
    // The buffer can be reused because SDL copied the colour pixels during the upload.
    roughenBurst(pixels, size, factor, big);
    made[1] = staticTexture(a.renderer, big, edge, edge);
    std::free(big);
    // Overrides the linear scaling set by blankTexture; either texture may be absent here.
    for (int i = 0; i < 2; i++)
        if (made[i]) SDL_SetTextureScaleMode(made[i], SDL_ScaleModeNearest);
    return made[0] && made[1];
}

static bool isBurst(int32_t id) { return id >= ExplosionSprites && id < ExplosionSprites + 2 * ExplosionFrames; }

bool buildResources(ClassicArt* art) {
    const PackFacts& facts = art->facts;
    for (int i = 0; i < art->spriteCount; i++) {
        int32_t id = art->spriteIds[i];
        int size = facts.spriteSizes[id];
        // The pair goes straight into the art table, so after a failure the textures already made
        // remain there.
        bool built = isBurst(id) ? burstPair(id, art->sprites[i], size, a.art[id].textures)
                                 : smoothPair(art->sprites[i], size, size, a.art[id].textures);
        if (!built) return false;
    }
    for (int slot = 0; slot < GlyphSlots; slot++) {
        int width = facts.glyphs[slot].width;
        // An empty slot is skipped, since smoothArt refuses width 0 and that would count as a
        // failure.
        if (width == 0) continue;
        a.glyphs[slot].texture = smoothArt(a.renderer, art->glyphs[slot], width, facts.fontHeight);
        if (!a.glyphs[slot].texture) return false;
    }
    for (int which = 0; which < 2; which++) {
        SDL_Texture* made[2] = {};
        const SDL_Rect& rect = facts.pictureRects[which];
        bool ok = smoothPair(art->pictures[which], rect.w, rect.h, made);
        // Stored before the result is checked, so a texture whose twin failed is still reachable
        // from the state record.
        a.pictures[0][which] = made[0];
        a.pictures[1][which] = made[1];
        if (!ok) return false;
    }
    return true;
}

// The new texture must not be the one already in the slot, which is destroyed first.
void replaceTexture(SDL_Texture** slot, SDL_Texture* texture) {
    if (*slot) SDL_DestroyTexture(*slot);
    *slot = texture;
}

bool storeArt(uint32_t* pixels, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    SDL_Texture* made[2] = {staticTexture(a.renderer, pixels, w, h), nullptr};
    bool ok = made[0] != nullptr;
    if (ok && gray) {
        turnGray(pixels, w, h);
        made[1] = staticTexture(a.renderer, pixels, w, h);
        ok = made[1] != nullptr;
    }
    if (!ok) {
        // Only the colour texture can exist at this point, as a failed gray one is null. The slots
        // have not been touched yet.
        if (made[0]) SDL_DestroyTexture(made[0]);
        return false;
    }
    replaceTexture(colour, made[0]);
    if (gray) replaceTexture(gray, made[1]);
    return true;
}

