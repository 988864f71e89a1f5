/*
 * Reads pixels back from the renderer held in the shared state `a`, and puts plain textures into
 * that state so that a test can recognise what was drawn by its colour. The renderer must exist
 * before any call. Reading and texture building both use ABGR8888, which lies in memory as R, G,
 * B, A on a little-endian machine.
 */
#include "support/screen.h"

#include <vector>

#include "core/state.h"

Rgb pixelAt(int32_t x, int32_t y) {
    uint8_t bytes[4] = {};
    SDL_Rect rect = {x, y, 1, 1};
    SDL_RenderReadPixels(a.renderer, &rect, SDL_PIXELFORMAT_ABGR8888, bytes, 4);
    return {bytes[0], bytes[1], bytes[2]};
}

std::vector<Rgb> readFrame() {
    std::vector<uint8_t> bytes(ScreenWidth * ScreenHeight * 4);
    SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, bytes.data(), ScreenWidth * 4);
    std::vector<Rgb> pixels(ScreenWidth * ScreenHeight);
    for (size_t i = 0; i < pixels.size(); i++) pixels[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2]};
    return pixels;
}

bool lit(int32_t x, int32_t y) {
    return !(pixelAt(x, y) == Rgb{0, 0, 0});
}

SDL_Texture* solidTexture(int32_t w, int32_t h, Rgb colour) {
    SDL_Texture* texture = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
    // Red 1, green 2, blue 3 gives 0xFF030201: opaque alpha on top, red in the lowest byte.
    uint32_t value = 0xFF000000u | colour.b << 16 | colour.g << 8 | colour.r;
    for (int32_t i = 0; i < w * h; i++) pixels[i] = value;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void installBlockFont(uint8_t advance, uint8_t height) {
    SDL_Texture* white = solidTexture(1, 1, {255, 255, 255});
    // Every slot shares the one texture, so destroying it through one glyph would invalidate them
    // all.
    for (Glyph& glyph : a.glyphs) glyph = {white, advance, advance, 0};
    a.fontHeight = height;
}

void installSprite(int32_t id, uint8_t size, int32_t resolution, Rgb colour) {
    a.art[id].size = size;
    a.art[id].textures[0] = solidTexture(resolution, resolution, colour);
    a.art[id].textures[1] = solidTexture(resolution, resolution, {90, 90, 90});
}
