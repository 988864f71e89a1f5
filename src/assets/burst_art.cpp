/*
 * Enlarges a square frame by a whole factor, shifting each sample by a hash of its place to
 * roughen the edges.
 */
#include "assets/burst_art.h"

#include "assets/packformat.h"

int32_t burstFactor(int32_t id) { return id >= ExplosionSprites + ExplosionFrames ? 5 : 3; }

// A fixed scramble of the texel's place: the same pattern in every build.
static uint32_t scramble(int32_t x, int32_t y) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

void roughenBurst(const uint32_t* src, int32_t size, int32_t factor, uint32_t* dst) {
    int32_t edge = size * factor, reach = factor / 2;
    for (int32_t y = 0; y < edge; y++)
        for (int32_t x = 0; x < edge; x++) {
            uint32_t h = scramble(x, y);
            // Factor 5 gives reach 2, so h % 5 - 2 shifts by -2 to 2 texels.
            int32_t sx = x + static_cast<int32_t>(h % uint32_t(2 * reach + 1)) - reach;
            int32_t sy = y + static_cast<int32_t>((h >> 8) % uint32_t(2 * reach + 1)) - reach;
            // Checked before dividing, as -1 / 5 truncates to 0, inside the frame.
            bool inside = sx >= 0 && sy >= 0 && sx < edge && sy < edge;
            dst[y * edge + x] = inside ? src[(sy / factor) * size + sx / factor] : 0;
        }
}
