#include "support/readback.h"

#include <gtest/gtest.h>

#include "shell/state.h"

std::vector<uint32_t> readTexture(SDL_Texture* texture) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return pixels;
    SDL_Texture* target = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(texture, &mode);
    // Copy, not blend, so that alpha arrives unchanged.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    pixels.resize(static_cast<size_t>(w) * h);
    bool ok = target && SDL_SetRenderTarget(a.renderer, target) == 0 &&
              SDL_RenderCopy(a.renderer, texture, nullptr, nullptr) == 0 &&
              SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), 4 * w) == 0;
    SDL_SetRenderTarget(a.renderer, nullptr);
    SDL_SetTextureBlendMode(texture, mode);
    if (target) SDL_DestroyTexture(target);
    if (!ok) pixels.clear();
    return pixels;
}

void expectTexture(SDL_Texture* texture, int access, int w, int h) {
    ASSERT_NE(texture, nullptr);
    Uint32 format;
    int made, tw, th;
    SDL_QueryTexture(texture, &format, &made, &tw, &th);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(made, access);
    EXPECT_EQ(tw, w);
    EXPECT_EQ(th, h);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(texture, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
}
