/*
 * Enlarges an image fourfold by doubling it twice along its edges and then blurring the result,
 * and hands it on as a texture. smoothArt checks the size and pointers, smoothPixels owns the two
 * working buffers, and doubleEdges and blurArt do the pixel work. Both of these take the pixel
 * itself in place of a neighbour beyond the border, so neither reads outside the image. Neither
 * can work in place, because they still read source rows after writing output.
 */
#include "assets/smooth.h"

#include <cstdlib>

#include "assets/gray.h"
#include "assets/textures.h"

static uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

static uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }

uint32_t grayPixel(uint32_t pixel) {
    uint32_t y = grayLevel(channel(pixel, 0), channel(pixel, 8), channel(pixel, 16));
    // The level is copied into three bytes, so it must fit in 8 bits or it would spill into the
    // next channel.
    return (pixel & 0xff000000u) | y << 16 | y << 8 | y;
}

// Fully transparent pixels are alike whatever colour they carry.
static bool alike(uint32_t p, uint32_t q) {
    if (alphaOf(p) != alphaOf(q)) return false;
    return alphaOf(p) == 0 || p == q;
}

void doubleEdges(const uint32_t* src, uint32_t* dst, int w, int h) {
    for (int y = 0; y < h; y++) {
        const uint32_t* row = src + static_cast<size_t>(y) * w;
        const uint32_t* above = y > 0 ? row - w : row;
        const uint32_t* below = y + 1 < h ? row + w : row;
        uint32_t* top = dst + static_cast<size_t>(2 * y) * (2 * w);
        uint32_t* bottom = top + 2 * w;
        for (int x = 0; x < w; x++) {
            uint32_t e = row[x], b = above[x], hh = below[x];
            uint32_t d = x > 0 ? row[x - 1] : e;
            uint32_t f = x + 1 < w ? row[x + 1] : e;
            uint32_t* out = top + 2 * x;
            uint32_t* outBelow = bottom + 2 * x;
            // Matching opposite neighbours mean no diagonal edge passes here, so the pixel is
            // simply copied four times. A one-row image always ends here, as above and below are
            // both the pixel itself.
            if (alike(b, hh) || alike(d, f)) {
                out[0] = out[1] = outBelow[0] = outBelow[1] = e;
                continue;
            }
            // Each corner takes the colour of the two neighbours that meet there if they are
            // alike. With red to the left and above, blue to the right and below, and a white
            // centre, the top left turns red, the bottom right blue, and the other two stay white.
            out[0] = alike(d, b) ? d : e;
            out[1] = alike(b, f) ? f : e;
            outBelow[0] = alike(d, hh) ? d : e;
            outBelow[1] = alike(hh, f) ? f : e;
        }
    }
}

// Weighted mean of the centre (weight 6) and its four neighbours; transparent ones lend no colour.
static uint32_t blurPixel(uint32_t p, uint32_t up, uint32_t dn, uint32_t lt, uint32_t rt) {
    // A flat neighbourhood averages to itself; most of a large picture takes this path.
    if (up == p && dn == p && lt == p && rt == p) return alphaOf(p) ? p : 0;
    uint32_t ap = alphaOf(p), au = alphaOf(up), ad = alphaOf(dn), al = alphaOf(lt), ar = alphaOf(rt);
    uint32_t s = au + ad + al + ar + 6 * ap;
    // All five pixels are transparent; the colour division below would otherwise divide by zero.
    if (s == 0) return 0;
    // The weights add up to 10, and adding 5 rounds to nearest. An opaque pixel among four
    // transparent ones has s = 1530 and gets alpha 153, while its colour stays unchanged.
    uint32_t result = (s + 5) / 10 << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t sum = channel(up, shift) * au + channel(dn, shift) * ad + channel(lt, shift) * al +
                       channel(rt, shift) * ar + 6 * channel(p, shift) * ap;
        result |= (sum + s / 2) / s << shift;
    }
    return result;
}

void blurArt(const uint32_t* src, void* dst, int pitch, int w, int h) {
    for (int y = 0; y < h; y++) {
        const uint32_t* row = src + static_cast<size_t>(y) * w;
        const uint32_t* above = y > 0 ? row - w : row;
        const uint32_t* below = y + 1 < h ? row + w : row;
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + static_cast<size_t>(pitch) * y);
        for (int x = 0; x < w; x++) {
            uint32_t lt = x > 0 ? row[x - 1] : row[x];
            uint32_t rt = x + 1 < w ? row[x + 1] : row[x];
            out[x] = blurPixel(row[x], above[x], below[x], lt, rt);
        }
    }
}

// The twice-doubled, blurred 4w x 4h image in a new buffer; none when memory is short.
static uint32_t* smoothPixels(const uint32_t* image, int w, int h) {
    // The factor 16 is 4 x 4 output pixels per input pixel; a 512 x 512 image needs 16 MiB for
    // each buffer.
    size_t bytes = static_cast<size_t>(w) * h * 16 * sizeof(uint32_t);
    uint32_t* smooth = static_cast<uint32_t*>(std::malloc(bytes));
    uint32_t* fourfold = static_cast<uint32_t*>(std::malloc(bytes));
    if (smooth && fourfold) {
        // The first doubling borrows the result's buffer; the blur then overwrites it.
        doubleEdges(image, smooth, w, h);
        doubleEdges(smooth, fourfold, 2 * w, 2 * h);
        blurArt(fourfold, smooth, 4 * w * static_cast<int>(sizeof(uint32_t)), 4 * w, 4 * h);
    } else {
        // Freeing a null pointer does nothing, so this is right whichever of the two allocations
        // failed.
        std::free(smooth);
        smooth = nullptr;
    }
    std::free(fourfold);
    return smooth;
}

SDL_Texture* smoothArt(SDL_Renderer* renderer, const uint32_t* image, int w, int h) {
    if (w < 1 || w > 512 || h < 1 || h > 512 || !renderer || !image) return nullptr;
    uint32_t* smooth = smoothPixels(image, w, h);
    SDL_Texture* texture = smooth ? staticTexture(renderer, smooth, 4 * w, 4 * h) : nullptr;
    std::free(smooth);
    return texture;
}
