#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/fixture.h"
#include "text/font.h"

TEST(Font, GlyphSlots) {
    const struct {
        uint32_t codepoint;
        int32_t slot;
    } cases[] = {
        {' ', 0},     {'?', 31},    {'A', 33},   {'~', 94},    {0xC0, 95},   {0xC9, 104},   {0xD7, 118},
        {0xE9, 136},  {0xFF, 158},  {0xBF, 159}, {0x152, 160}, {0x0A, -1},   {0x1F, -1},    {0x7F, -1},
        {0xA1, -1},   {0xAB, -1},   {0xBE, -1},  {0x100, -1},  {0x151, -1},  {0x153, -1},   {0x20AC, -1},
        {0x10FFFF, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(glyphIndex(c.codepoint), c.slot) << std::hex << c.codepoint;
}

// Advances that tell the slots apart: "?" 9, "É" 7, every other slot 6.
class Measure : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        for (Glyph& glyph : a.glyphs) glyph.advance = 6;
        a.glyphs[31].advance = 9;
        a.glyphs[104].advance = 7;
    }
};

TEST_F(Measure, WidthSumsAdvancesWithTheQuestionMarkForMissingGlyphs) {
    const struct {
        const char* string;
        int32_t scale;
        int32_t width;
    } cases[] = {
        {"", 1, 0},
        {"", 3, 0},
        {"AB", 1, 12},
        {"AB", 2, 24},
        {"\xC3\x89", 1, 7},         // É
        {"\xC3\x89" "A", 3, 39},
        {"\xC5\x92\xC2\xBF", 1, 12}, // Œ ¿
        {"\xC5\x93", 1, 9},         // œ
        {"\xC2\xA1", 1, 9},         // ¡
        {"\xE2\x82\xAC", 2, 18},    // €
        {"A\nB", 1, 21},
        {"\xC3", 1, 9},             // cut short
        {"\xC0\x80", 1, 18},        // two invalid bytes
    };
    for (const auto& c : cases) EXPECT_EQ(textWidth(c.string, c.scale), c.width) << c.string << " x" << c.scale;
}

struct Box {
    int x, y, w, h;
    SDL_Color colour; // of the first lit pixel
};

// A solid white glyph texture, as the font loader makes them.
static SDL_Texture* whiteGlyph() {
    SDL_Texture* texture = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    SDL_UpdateTexture(texture, nullptr, white, 8);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Glyph slots "A" (offset 1, width 3), "I" (offset -1, width 2), "?" (width 4) with ink,
// the space (advance 6) without; cell height 5.
class Drawing : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        a.fontHeight = 5;
        for (Glyph& glyph : a.glyphs) glyph.advance = 6;
        setGlyph(33, 1, 3, 5);
        setGlyph(41, -1, 2, 4);
        setGlyph(31, 0, 4, 8);
    }
    void setGlyph(int slot, int32_t offset, uint8_t width, uint8_t advance) {
        a.glyphs[slot] = {whiteGlyph(), width, advance, offset};
    }
    // Clears the frame, draws, and returns every lit run as boxes found by scanning rows.
    std::vector<Box> draw(int32_t x, int32_t y, const char* string, int32_t scale, SDL_Color c) {
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        text(x, y, string, scale, c.r, c.g, c.b);
        std::vector<uint32_t> pixels(512 * 384);
        EXPECT_EQ(SDL_RenderReadPixels(a.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), 512 * 4), 0)
            << SDL_GetError();
        return boxes(pixels);
    }
    // Lit pixels grouped by runs of lit columns, left to right; glyphs in these tests never touch.
    static std::vector<Box> boxes(const std::vector<uint32_t>& pixels) {
        std::vector<Box> found;
        bool inRun = false;
        for (int px = 0; px < 512; px++) {
            int top = -1, bottom = -1;
            for (int py = 0; py < 384; py++) {
                if ((pixels[py * 512 + px] & 0xFFFFFF) == 0) continue;
                if (top < 0) top = py;
                bottom = py;
            }
            if (top < 0) {
                inRun = false;
                continue;
            }
            if (!inRun) {
                uint32_t p = pixels[top * 512 + px];
                found.push_back({px, top, 0, 0, {Uint8(p), Uint8(p >> 8), Uint8(p >> 16), 255}});
                inRun = true;
            }
            Box& box = found.back();
            box.w = px - box.x + 1;
            box.h = std::max(box.h, bottom - box.y + 1);
        }
        return found;
    }
};

static void expectBoxes(const std::vector<Box>& got, const std::vector<SDL_Rect>& want, SDL_Color colour) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].x, want[i].x);
        EXPECT_EQ(got[i].y, want[i].y);
        EXPECT_EQ(got[i].w, want[i].w);
        EXPECT_EQ(got[i].h, want[i].h);
        EXPECT_EQ(got[i].colour.r, colour.r);
        EXPECT_EQ(got[i].colour.g, colour.g);
        EXPECT_EQ(got[i].colour.b, colour.b);
    }
}

TEST_F(Drawing, PlacesEachGlyphByOffsetWidthAndAdvance) {
    const SDL_Color gold = {255, 220, 112, 255};
    // "A" at pen 10; the blank space moves the pen on; "I" sits one pixel left of its pen.
    expectBoxes(draw(10, 20, "A I", 1, gold), {{11, 20, 3, 5}, {20, 20, 2, 5}}, gold);
    // At scale 2 offset, width, advance and cell height double; x and y do not.
    expectBoxes(draw(10, 20, "A I", 2, gold), {{12, 20, 6, 10}, {30, 20, 4, 10}}, gold);
    // A character outside the font, a line feed and a bad byte all draw the "?" glyph.
    expectBoxes(draw(0, 0, "\xE2\x82\xAC\n\xFF", 1, gold), {{0, 0, 4, 5}, {8, 0, 4, 5}, {16, 0, 4, 5}}, gold);
    EXPECT_TRUE(draw(0, 0, "", 1, gold).empty());
    EXPECT_TRUE(draw(0, 0, "   ", 1, gold).empty());
}

TEST_F(Drawing, GrayscaleTintsWithTheWeightedGray) {
    a.settings.grayscale = true;
    const struct {
        SDL_Color colour;
        uint8_t gray;
    } cases[] = {{{255, 220, 112, 255}, 218}, {{225, 225, 240, 255}, 226}, {{255, 255, 255, 255}, 255}, {{0, 0, 99, 255}, 10}};
    for (const auto& c : cases) {
        SDL_Color gray = {c.gray, c.gray, c.gray, 255};
        expectBoxes(draw(50, 60, "A", 1, c.colour), {{51, 60, 3, 5}}, gray);
    }
}
