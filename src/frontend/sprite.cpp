#include "frontend/sprite.h"

#include "core/state.h"
#include "frontend/panel.h"

void drawSprite(int32_t id, float cx, float cy) {
    const Sprite* sprite = &a.art[id];
    SDL_Texture* texture = shade(sprite->textures[0], sprite->textures[1]);
    if (!texture) return;
    float s = sprite->size;
    SDL_FRect rect = {cx - s / 2, cy - s / 2, s, s};
    SDL_RenderCopyF(a.renderer, texture, nullptr, &rect);
}
