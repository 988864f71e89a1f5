// Reads a texture's pixels back through the renderer (R G B A bytes, row by row), and checks how
// a texture was made.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

// Empty when the texture cannot be read. Uses the renderer in a.
std::vector<uint32_t> readTexture(SDL_Texture* texture);

// Expects an ABGR8888 texture of the given size that, drawn, shows its pixels over
// what lies beneath by their alpha.
void expectTexture(SDL_Texture* texture, int w, int h);
