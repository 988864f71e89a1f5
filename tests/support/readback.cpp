/*
 * Checks textures by drawing them into a temporary target texture and reading that back. One pass
 * copies the raw pixels; the other draws over gray with the texture's own blend mode and compares
 * the result with blending worked out from the raw pixels. Both leave the renderer on its default
 * target.
 */
#include "support/readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/state.h"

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
    // Stops at the first step that fails; the clean-up below runs either way, so the texture gets
    // its blend mode back.
    bool ok = target && SDL_SetRenderTarget(a.renderer, target) == 0 &&
              SDL_RenderCopy(a.renderer, texture, nullptr, nullptr) == 0 &&
              SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), 4 * w) == 0;
    SDL_SetRenderTarget(a.renderer, nullptr);
    SDL_SetTextureBlendMode(texture, mode);
    if (target) SDL_DestroyTexture(target);
    if (!ok) pixels.clear();
    return pixels;
}

// What the texture shows over opaque gray: each texel's colour weighed by its own alpha.
static void expectDrawnWithItsAlpha(SDL_Texture* texture, int w, int h) {
    // Read before the target below is set, because readTexture resets the render target.
    std::vector<uint32_t> own = readTexture(texture);
    std::vector<uint32_t> shown(static_cast<size_t>(w) * h);
    SDL_Texture* target = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    ASSERT_NE(target, nullptr);
    // Also catches a failed read, which gives an empty vector.
    ASSERT_EQ(own.size(), shown.size());
    SDL_SetRenderTarget(a.renderer, target);
    SDL_SetRenderDrawColor(a.renderer, 100, 100, 100, 255);
    SDL_RenderClear(a.renderer);
    SDL_RenderCopy(a.renderer, texture, nullptr, nullptr);
    SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shown.data(), 4 * w);
    SDL_SetRenderTarget(a.renderer, nullptr);
    SDL_DestroyTexture(target);
    int worst = 0;
    for (size_t i = 0; i < own.size(); i++) {
        int alpha = static_cast<int>(own[i] >> 24);
        for (int shift = 0; shift < 24; shift += 8) {
            int colour = static_cast<int>(own[i] >> shift & 0xff);
            // Adding 127 rounds to nearest: colour 200 at alpha 128 gives (25600 + 12700 + 127) /
            // 255 = 150.
            int expected = (colour * alpha + 100 * (255 - alpha) + 127) / 255;
            worst = std::max(worst, std::abs(static_cast<int>(shown[i] >> shift & 0xff) - expected));
        }
    }
    // Allows a difference of 2 per channel for the renderer's own rounding.
    EXPECT_LE(worst, 2) << "the texture does not show its pixels over what lies beneath by their alpha";
}

void expectTexture(SDL_Texture* texture, int w, int h) {
    ASSERT_NE(texture, nullptr);
    Uint32 format;
    int tw, th;
    SDL_QueryTexture(texture, &format, nullptr, &tw, &th);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(tw, w);
    EXPECT_EQ(th, h);
    expectDrawnWithItsAlpha(texture, w, h);
}
