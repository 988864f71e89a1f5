// Textures of the remastered pack, made on the main thread close behind its reading.
#include "assets/textures.h"

#include "assets/cartoon.h"
#include "core/state.h"

// The remastered art's gray twins wait for the first frame drawn in grayscale (makeGrayTwins):
// most players never turn it on, and making them would double the art's memory and start-up work.
// Each image's buffer goes back to the reading once its colour texture exists.
static bool storeColour(CartoonArt* art, uint32_t** pixels, size_t capacity, int w, int h, SDL_Texture* slots[2]) {
    bool ok = storeArt(*pixels, w, h, &slots[0], nullptr);
    spareImage(art, pixels, capacity);
    if (ok) replaceTexture(&slots[1], nullptr);
    return ok;
}

struct FixedImage {
    SDL_Texture** colour;
    SDL_Texture** gray; // none for a glyph
    uint32_t** pixels;  // the reading's buffer, when it did not read into the texture
    size_t capacity;
    int w, h;
};

static FixedImage fixedImage(CartoonArt* art, int n) {
    if (n < 2) {
        const SDL_Rect& rect = a.pictureRects[n];
        return {&a.pictures[0][n], &a.pictures[1][n], &art->pictures[n], PictureBufferPixels,
                CartoonPictureScale * rect.w, CartoonPictureScale * rect.h};
    }
    if (n == 2)
        return {&a.backdrop[0], &a.backdrop[1], &art->pictures[2], BackdropPixels, BackdropScale * ScreenWidth,
                BackdropScale * ScreenHeight};
    return {&a.glyphs[n - 3].texture, nullptr, &art->glyphs[n - 3], GlyphPixels, CartoonGlyphWidth, CartoonGlyphHeight};
}

static bool buildSprites(CartoonArt* art, int32_t sprites) {
    for (int i = 0; i < sprites; i++) {
        if (!awaitImage(art, i)) return false;
        Sprite& sprite = a.art[art->spriteIds[i]];
        int edge = CartoonSpriteScale * sprite.size;
        if (!storeColour(art, &art->sprites[i], SpriteBufferPixels, edge, edge, sprite.textures)) return false;
    }
    return true;
}

// A texture for fixed image n, made before its pixels arrive. On the software renderer a texture is
// plain memory, so the reading is offered it, locked, to read the image straight into; elsewhere
// (a streaming texture would keep a second copy) the image is copied in once read.
static SDL_Texture* blankFor(CartoonArt* art, int n, bool software) {
    FixedImage image = fixedImage(art, n);
    if (!software) return blankTexture(a.renderer, image.w, image.h, SDL_TEXTUREACCESS_STATIC);
    SDL_Texture* texture = blankTexture(a.renderer, image.w, image.h, SDL_TEXTUREACCESS_STREAMING);
    if (!texture) return nullptr;
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        if (pitch == 4 * image.w) offerImage(art, n, static_cast<uint32_t*>(pixels));
        else SDL_UnlockTexture(texture);
    }
    return texture;
}

// Puts image n, once it has been read, into its blank texture and the texture into the image's slot.
static bool fillFixed(CartoonArt* art, int32_t sprites, int n, SDL_Texture** blank) {
    if (!awaitImage(art, sprites + n)) return false;
    bool offered = art->offers[n].exchange(nullptr) != nullptr || art->offerTaken[n];
    if (offered) SDL_UnlockTexture(*blank);
    FixedImage image = fixedImage(art, n);
    bool ok = art->offerTaken[n] || SDL_UpdateTexture(*blank, nullptr, *image.pixels, 4 * image.w) == 0;
    spareImage(art, image.pixels, image.capacity);
    if (!ok) return false;
    replaceTexture(image.colour, *blank);
    *blank = nullptr;
    if (image.gray) replaceTexture(image.gray, nullptr);
    return true;
}

// Making a texture is most of the work on the software renderer (its memory is new to the process),
// so the fixed images' textures are made while the reading is still inflating: a blank one whenever
// the next image has not arrived yet, and each is filled once its image has.
static bool buildFixed(CartoonArt* art, int32_t sprites, bool software, SDL_Texture* blanks[FixedImages]) {
    int made = 0;
    for (int n = 0; n < FixedImages; n++) {
        while (made < FixedImages && (made <= n || !hasImage(art, sprites + n))) {
            blanks[made] = blankFor(art, made, software);
            if (!blanks[made++]) return false;
        }
        if (!fillFixed(art, sprites, n, &blanks[n])) return false;
    }
    return true;
}

bool buildCartoon(CartoonArt* art) {
    a.grayTwinsPending = true;
    SDL_RendererInfo info;
    bool software = SDL_GetRendererInfo(a.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Waiting for an offered texture beats reading into new memory: writing that costs about as
    // much as making the texture does, and the image would then be copied in as well.
    art->offering = software;
    art->taking = true;
    int32_t sprites = spritesGiven();
    SDL_Texture* blanks[FixedImages] = {};
    bool ok = buildSprites(art, sprites) && buildFixed(art, sprites, software, blanks);
    stopTaking(art);
    // The reading may still be writing into an offered texture.
    if (!ok) awaitReadingEnd(art);
    for (SDL_Texture* blank : blanks)
        if (blank) SDL_DestroyTexture(blank);
    return ok;
}
