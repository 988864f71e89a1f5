// Gray twins of the remastered art, made from the colour textures when grayscale first shows.
#include "assets/textures.h"

#include <cstdlib>

#include "core/state.h"

// Copies the texture unchanged onto the canvas, the size of it, and reads the canvas back.
static bool readBack(SDL_Texture* texture, SDL_Texture* canvas, uint32_t* pixels, int w) {
    SDL_BlendMode blend;
    SDL_ScaleMode scale;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_Texture* before = SDL_GetRenderTarget(a.renderer);
    bool ok = SDL_SetRenderTarget(a.renderer, canvas) == 0 && SDL_RenderCopy(a.renderer, texture, nullptr, nullptr) == 0 &&
              SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels, 4 * w) == 0;
    SDL_SetRenderTarget(a.renderer, before);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, scale);
    return ok;
}

// The gray twin of a colour texture, from the pixels it holds; none when the renderer cannot
// read a texture back or memory is short.
static SDL_Texture* grayTwin(SDL_Texture* colour) {
    int w, h;
    if (SDL_QueryTexture(colour, nullptr, nullptr, &w, &h) != 0) return nullptr;
    uint32_t* pixels = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * sizeof(uint32_t)));
    SDL_Texture* canvas =
        pixels ? SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
    SDL_Texture* twin = nullptr;
    if (canvas && readBack(colour, canvas, pixels, w)) {
        turnGray(pixels, w, h);
        twin = staticTexture(a.renderer, pixels, w, h);
    }
    if (canvas) SDL_DestroyTexture(canvas);
    std::free(pixels);
    return twin;
}

// The twin is filtered as its colour texture is now, which the screen's scaling may have changed.
static void makeTwin(SDL_Texture* colour, SDL_Texture** gray) {
    if (!colour || *gray) return;
    *gray = grayTwin(colour);
    SDL_ScaleMode scale;
    if (*gray && SDL_GetTextureScaleMode(colour, &scale) == 0) SDL_SetTextureScaleMode(*gray, scale);
}

void makeGrayTwins() {
    if (!a.grayTwinsPending) return;
    a.grayTwinsPending = false;
    for (Sprite& sprite : a.art) makeTwin(sprite.textures[0], &sprite.textures[1]);
    for (int which = 0; which < 2; which++) makeTwin(a.pictures[0][which], &a.pictures[1][which]);
    makeTwin(a.backdrop[0], &a.backdrop[1]);
}
