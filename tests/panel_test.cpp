/*
 * Checks three drawing rules by their results: the colours of a panel, the gray weighting and the
 * placing of centred text. The two drawing tests share the fixture's state a: each case sets the
 * art, setting or font it needs, clears the renderer to black, draws, and reads pixels back. The
 * clear has to come before the drawing, or pixels left by the previous case would count as drawn.
 * The gray test calls its function directly and needs no renderer.
 */
#include <cstring>
#include <utility>

#include "assets/gray.h"
#include "frontend/panel.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace {

using PanelTest = RendererTest;

// panel(10, 20, 30, 8): the remastered look is a frame, a body and a two-pixel accent on the
// left inside edge; the classic look is one flat block.
TEST_F(PanelTest, LooksFollowTheArtAndTheScreenMode) {
    struct Case {
        bool remastered, gray;
        Rgb frame, body, accent;
    };
    const Case cases[] = {
        {false, false, {50, 25, 60}, {50, 25, 60}, {50, 25, 60}},
        {false, true, {36, 36, 36}, {36, 36, 36}, {36, 36, 36}},
        {true, false, {62, 108, 133}, {17, 36, 58}, {246, 176, 92}},
        {true, true, {96, 96, 96}, {32, 32, 32}, {187, 187, 187}},
    };
    for (const Case& c : cases) {
        // The backdrop texture alone switches the look here: one black pixel is enough for
        // remastered, null gives classic.
        a.backdrop[0] = c.remastered ? solidTexture(1, 1, {0, 0, 0}) : nullptr;
        a.settings.grayscale = c.gray;
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        panel(10, 20, 30, 8);
        SCOPED_TRACE(testing::Message() << "remastered " << c.remastered << " gray " << c.gray);
        // The panel covers x 10 to 39 and y 20 to 27. Pixel (11, 27) lies below the accent's
        // columns and must still be frame.
        for (auto [x, y] : {std::pair{10, 20}, {39, 27}, {11, 27}, {39, 21}}) EXPECT_EQ(pixelAt(x, y), c.frame);
        for (auto [x, y] : {std::pair{11, 21}, {12, 26}}) EXPECT_EQ(pixelAt(x, y), c.accent);
        for (auto [x, y] : {std::pair{13, 21}, {38, 26}}) EXPECT_EQ(pixelAt(x, y), c.body);
        for (auto [x, y] : {std::pair{9, 20}, {40, 20}, {10, 19}, {10, 28}}) EXPECT_FALSE(lit(x, y));
    }
}

TEST(GrayRule, WeighsGreenMostAndTruncates) {
    struct Case {
        uint8_t r, g, b, gray;
    };
    // Weights of 30, 59 and 11 in 100 fit these rows: pure red gives 7650 / 100 = 76.5, cut to 76.
    const Case cases[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {255, 0, 0, 76}, {0, 255, 0, 150},
                          {0, 0, 255, 28}, {250, 178, 60, 186}, {255, 62, 60, 119}};
    for (const Case& c : cases) EXPECT_EQ(grayLevel(c.r, c.g, c.b), c.gray) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// A line is centred by (512 - width) / 2, truncating.
TEST_F(PanelTest, CentredLinesStartAtHalfTheSpareWidth) {
    struct Case {
        const char* line;
        uint8_t advance;
        int32_t scale, left;
    };
    // One glyph of 5 leaves 507 spare, and half of that, 253.5, is cut to 253.
    const Case cases[] = {{"A", 5, 1, 253}, {"AB", 6, 1, 250}, {"AB", 6, 2, 244}};
    for (const Case& c : cases) {
        installBlockFont(c.advance, 4);
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        centred(100, c.line, c.scale, 255, 255, 255);
        // Last column of the text: AB at advance 6 and scale 2 is 24 wide, so it runs from 244 to
        // 267.
        int32_t right = c.left + static_cast<int32_t>(strlen(c.line)) * c.advance * c.scale - 1;
        EXPECT_FALSE(lit(c.left - 1, 100)) << c.line;
        EXPECT_TRUE(lit(c.left, 100)) << c.line;
        EXPECT_TRUE(lit(right, 100)) << c.line;
        EXPECT_FALSE(lit(right + 1, 100)) << c.line;
    }
}

}  // namespace
