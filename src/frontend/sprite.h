// Drawing one sprite of the art table.
#pragma once
#include <cstdint>

// Draws sprite id centred on (cx, cy) at its logical size, whatever its texture's resolution;
// draws nothing when the current mode has no texture for it.
void drawSprite(int32_t id, float cx, float cy);
