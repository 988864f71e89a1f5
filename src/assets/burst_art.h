// The classic explosions' textures: drawn two to five times their frame's size, they are enlarged
// here to that size with ragged edges, so their pixels stand as small as the sprites' and no
// edge of their square shows as a straight cut.
#pragma once
#include <cstdint>

// How many times its frame's edge the classic art draws an explosion's texels: the largest it is
// drawn (three times for an enemy's burst, five for the ship's), so a texel is never larger than a
// sprite's pixel.
int32_t burstFactor(int32_t id);
// Writes the (size x factor) square enlargement of a size x size frame into dst. Each texel takes the
// frame's pixel under it moved by up to half a frame pixel, by a fixed pattern, so colour edges and
// the burst's outline break into texel-sized grain; a texel moved off the frame is clear.
void roughenBurst(const uint32_t* src, int32_t size, int32_t factor, uint32_t* dst);
