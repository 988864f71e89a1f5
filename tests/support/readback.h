// Reads a texture's pixels back through the renderer (R G B A bytes, row by row).
#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

// Empty when the texture cannot be read. Uses the renderer in a.
std::vector<uint32_t> readTexture(SDL_Texture* texture);
