// Textures of the remastered pack, made on the main thread from the images its reading gives.
#include "assets/textures.h"

#include "assets/cartoon.h"
#include "core/state.h"

// The remastered art's gray twins wait for the first frame drawn in grayscale (makeGrayTwins):
// most players never turn it on, and making them would double the art's memory and start-up work.
static bool storeColour(uint32_t* pixels, int w, int h, SDL_Texture** colour, SDL_Texture** gray) {
    if (!storeArt(pixels, w, h, colour, nullptr)) return false;
    if (gray) replaceTexture(gray, nullptr);
    a.grayTwinsPending = true;
    return true;
}

bool storeCartoonImage(const CartoonImage* image) {
    int32_t i = image->index;
    switch (image->kind) {
    case CartoonSprite: {
        Sprite& sprite = a.art[i];
        int edge = CartoonSpriteScale * sprite.size;
        return storeColour(image->pixels, edge, edge, &sprite.textures[0], &sprite.textures[1]);
    }
    case CartoonPicture:
        if (i == 2)
            return storeColour(image->pixels, BackdropScale * ScreenWidth, BackdropScale * ScreenHeight, &a.backdrop[0],
                               &a.backdrop[1]);
        return storeColour(image->pixels, CartoonPictureScale * a.pictureRects[i].w, CartoonPictureScale * a.pictureRects[i].h,
                           &a.pictures[0][i], &a.pictures[1][i]);
    case CartoonGlyph: {
        // The remastered font is a fixed cell, which every glyph but the space fills.
        Glyph& glyph = a.glyphs[i];
        glyph.width = i == 0 ? 0 : CartoonCellWidth;
        glyph.offset = 0;
        return storeColour(image->pixels, CartoonGlyphWidth, CartoonGlyphHeight, &glyph.texture, nullptr);
    }
    }
    return false;
}
