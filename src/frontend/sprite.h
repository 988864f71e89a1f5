// Drawing one sprite of the art table.
#pragma once
#include <SDL.h>
#include <cstdint>

// The texture of sprite id in the current mode (colour or gray), or none.
SDL_Texture* spriteTexture(int32_t id);
// Draws sprite id centred on (cx, cy) at its logical size, whatever its texture's resolution;
// draws nothing when the current mode has no texture for it.
void drawSprite(int32_t id, float cx, float cy);
// The same, scale times its logical size, still centred on (cx, cy).
void drawSpriteScaled(int32_t id, float cx, float cy, float scale);
