/*
 * Checks the pixel steps of the art smoothing one by one, then the texture built from them. Two
 * wrappers allocate the output image and run one step each, so that tests can chain them: two
 * doublings take w x h to 4w x 4h, and the blur runs once at that size. The sprite test looks at
 * both stages by hand-worked values, and a texture test expects exactly what the same chain gives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/smooth.h"
#include "support/fixture.h"
#include "support/readback.h"

using Image = std::vector<uint32_t>;

// Red is the low byte. Alpha is shifted as unsigned because 128 or more would overflow a signed
// int. The colours are not masked, so each must lie in 0 to 255 or it spills into the next byte.
static uint32_t rgba(int r, int g, int b, int alpha) {
    return static_cast<uint32_t>(r | g << 8 | b << 16) | static_cast<uint32_t>(alpha) << 24;
}

static Image doubled(const Image& src, int w, int h) {
    Image dst(src.size() * 4);
    doubleEdges(src.data(), dst.data(), w, h);
    return dst;
}

// w and h are those of the image passed in, after any doubling; 4 * w is the length in bytes of
// one row without padding.
static Image blurred(const Image& src, int w, int h) {
    Image dst(src.size());
    blurArt(src.data(), dst.data(), 4 * w, w, h);
    return dst;
}

TEST(GrayPixel, WeightsTruncateAndKeepAlpha) {
    // Weights of 30, 59 and 11 percent fit all these rows: 255 * 0.30 = 76.5 becomes 76, and 3 +
    // 11.8 + 3.3 = 18.1 becomes 18.
    EXPECT_EQ(grayPixel(rgba(255, 0, 0, 255)), rgba(76, 76, 76, 255));
    EXPECT_EQ(grayPixel(rgba(255, 255, 255, 255)), rgba(255, 255, 255, 255));
    EXPECT_EQ(grayPixel(rgba(10, 20, 30, 0)), rgba(18, 18, 18, 0));
    EXPECT_EQ(grayPixel(rgba(0, 0, 255, 77)), rgba(28, 28, 28, 77));
}

TEST(DoubleEdges, Cases) {
    const uint32_t k = rgba(0, 0, 0, 255), t = 0, r = rgba(255, 0, 0, 255);
    // Both have alpha 0 and differ only in the colour bits, so the wanted image shows which
    // neighbour was copied.
    const uint32_t t2 = 0x00000022, t3 = 0x00000033, g = rgba(0, 255, 0, 255), b = rgba(0, 0, 255, 255);
    struct Case {
        const char* name;
        int w, h;
        Image src, want;
    };
    // In the last case only the upper left quarter of the red pixel changes, since above (t2) and
    // left (t3) are both transparent. The pairs at its other quarters, such as t2 and b, differ,
    // so those stay red.
    const Case cases[] = {
        {"one pixel gives four copies", 1, 1, {r}, {r, r, r, r}},
        // The transparent bottom-right pixel takes the black of the rounded corner.
        {"rounded corner", 2, 2, {k, k, k, t},
         {k, k, k, k,
          k, k, k, k,
          k, k, k, t,
          k, k, t, t}},
        // Two transparent neighbours are alike; the copy keeps the left one's own colour.
        {"copied neighbour keeps its colour", 3, 3, {0, t2, 0, t3, r, b, 0, g, 0},
         {0, 0, t2, t2, 0, 0,
          0, 0, t2, t2, 0, 0,
          t3, t3, t3, r, b, b,
          t3, t3, r, r, b, b,
          0, 0, g, g, 0, 0,
          0, 0, g, g, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image out = doubled(c.src, c.w, c.h);
        EXPECT_EQ(out, c.want);
    }
}

// One opaque pixel in a transparent 4 x 4 sprite: a rounded 4 x 4 block after the doublings,
// softened at its edge by the blur without changing its colour.
TEST(SmoothPixels, SinglePixelSprite) {
    const uint32_t q = rgba(200, 100, 50, 255);
    Image sprite(16, 0);
    sprite[1 * 4 + 1] = q;
    Image big = doubled(doubled(sprite, 4, 4), 8, 8);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Source pixel 1 covers 1 * 4 to 1 * 4 + 3 after two doublings. The first leaves a
            // full 2 x 2 block; the second takes the outer corner off each of its four pixels.
            bool inside = x >= 4 && x <= 7 && y >= 4 && y <= 7;
            bool corner = (x == 4 || x == 7) && (y == 4 || y == 7);
            EXPECT_EQ(big[y * 16 + x], inside && !corner ? q : 0) << x << "," << y;
        }
    Image out = blurred(big, 16, 16);
    for (uint32_t pixel : out) {
        if (pixel >> 24) {
            EXPECT_EQ(pixel & 0xffffff, q & 0xffffff);
        }
    }
    // The pixel weighs 6 and its four neighbours 1 each. At x = 3 one neighbour is opaque: (255 +
    // 5) / 10 = 26. At x = 4 the missing corner and the outside lend nothing: (8 * 255 + 5) / 10 =
    // 204.
    const int alphas[] = {26, 204, 255, 255, 204, 26};
    for (int y : {5, 6})
        for (int x = 3; x <= 8; x++) EXPECT_EQ(out[y * 16 + x] >> 24, static_cast<uint32_t>(alphas[x - 3])) << x << "," << y;
}

TEST(SmoothPixels, BlurRoundsAndLetsTransparentPixelsLendNoColour) {
    // A half-transparent pixel between an opaque red and a transparent green one, in a row of three.
    Image row = {rgba(255, 0, 0, 255), rgba(0, 0, 255, 128), rgba(0, 255, 0, 0)};
    Image out = blurred(row, 3, 1);
    // Middle: S = 255 + 0 + 2 * 128 (its own row above and below) + 6 * 128 = 1279.
    EXPECT_EQ(out[1], rgba((255 * 255 + 639) / 1279, 0, (8 * 128 * 255 + 639) / 1279, (1279 + 5) / 10));
    // Right end: S = 128 from the middle only; its own green lends nothing.
    EXPECT_EQ(out[2], rgba(0, 0, 255, 13));
    // Left end: itself nine times and the middle once.
    EXPECT_EQ(out[0], rgba((9 * 255 * 255 + 1211) / 2423, 0, (128 * 255 + 1211) / 2423, 242));
}

class SmoothArt : public RendererTest {};

TEST_F(SmoothArt, RefusesSizesOutsideOneTo512) {
    static Image image(512 * 513, rgba(1, 2, 3, 255));
    struct Case {
        int w, h;
        bool made;
    };
    const Case cases[] = {{0, 4, false}, {4, 0, false}, {513, 1, false}, {1, 513, false},
                          {-1, 4, false}, {512, 1, true}, {1, 512, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        SDL_Texture* texture = smoothArt(a.renderer, image.data(), c.w, c.h);
        ASSERT_EQ(texture != nullptr, c.made);
        if (!texture) continue;
        int w, h;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 4 * c.w);
        EXPECT_EQ(h, 4 * c.h);
        SDL_DestroyTexture(texture);
    }
    EXPECT_EQ(smoothArt(nullptr, image.data(), 4, 4), nullptr);
    EXPECT_EQ(smoothArt(a.renderer, nullptr, 4, 4), nullptr);
}

TEST_F(SmoothArt, TextureHoldsTheBlurredDoublingWithBlendAndLinearScaling) {
    Image image(3 * 2);
    for (size_t i = 0; i < image.size(); i++) image[i] = i % 3 ? rgba(40 * i, 255 - 30 * i, 7 * i, 60 * i) : 0;
    SDL_Texture* texture = smoothArt(a.renderer, image.data(), 3, 2);
    ASSERT_NE(texture, nullptr);
    expectTexture(texture, 12, 8);
    SDL_ScaleMode scale;
    SDL_GetTextureScaleMode(texture, &scale);
    EXPECT_EQ(scale, SDL_ScaleModeLinear);
    EXPECT_EQ(readTexture(texture), blurred(doubled(doubled(image, 3, 2), 6, 4), 12, 8));
}

TEST_F(SmoothArt, TransparentImageGivesZeroTexture) {
    // White colour bits under alpha 0: the weights sum to 0, and the result must be plain zeros,
    // not transparent white.
    Image image(5 * 3, 0x00ffffff);
    SDL_Texture* texture = smoothArt(a.renderer, image.data(), 5, 3);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(readTexture(texture), Image(20 * 12, 0));
}
