/*
 * Draws a sprite as a square around a point, with its side taken from the art table. The id
 * indexes that table unchecked, so callers must pass a valid one.
 */
#include "frontend/sprite.h"

#include "core/state.h"
#include "frontend/panel.h"

SDL_Texture* spriteTexture(int32_t id) {
    const Sprite* sprite = &a.art[id];
    return shade(sprite->textures[0], sprite->textures[1]);
}

void drawSpriteScaled(int32_t id, float cx, float cy, float scale) {
    SDL_Texture* texture = spriteTexture(id);
    if (!texture) return;
    // Size 32 at scale 1.5 gives a side of 48, starting 24 left of and above the centre.
    float s = a.art[id].size * scale;
    SDL_FRect rect = {cx - s / 2, cy - s / 2, s, s};
    SDL_RenderCopyF(a.renderer, texture, nullptr, &rect);
}

void drawSprite(int32_t id, float cx, float cy) { drawSpriteScaled(id, cx, cy, 1.0f); }
