// The packs the build made from art/: read by the game's own loaders, and made the same way twice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "assets/smooth.h"
#include "assets/textures.h"
#include "frontend/sky.h"
#include "support/fixture.h"
#include "support/loadtest.h"
#include "support/readback.h"
#include "support/tempdir.h"
#include "text/font.h"
#include "text/utf8.h"

static std::string built(const char* name) {
    return std::string(std::getenv("MAGPIE_BUILD_DIR")) + "/" + name;
}

// Every id the screens and the formation table draw, with its size; nothing else.
static int expectedSize(int id) {
    if ((id >= 1000 && id <= 1040) || (id >= 500 && id <= 505) || (id >= 4000 && id <= 4007)) return 16;
    if (id == 2000 || id == 3000) return 8;
    return 0;
}

class Packs : public RendererTest {};

TEST_F(Packs, BothLoadThroughTheGameAndKeepTheFontRules) {
    FILE* classic = std::fopen(built("void-magpie.dat").c_str(), "rb");
    ASSERT_NE(classic, nullptr);
    ASSERT_TRUE(loadClassicPack(classic));
    for (int id = 0; id < SpriteIds; id++) {
        EXPECT_EQ(a.art[id].size, expectedSize(id)) << "sprite " << id;
        if (a.art[id].size) {
            EXPECT_NE(a.art[id].textures[1], nullptr) << "sprite " << id;
        }
    }
    EXPECT_EQ(a.fontHeight, 12);
    for (int slot = 0; slot < GlyphSlots; slot++) EXPECT_EQ(a.glyphs[slot].advance, 6) << "slot " << slot;
    EXPECT_EQ(a.glyphs[0].width, 0);
    EXPECT_EQ(a.glyphs['I' - 32].offset, 2);
    EXPECT_EQ(textWidth("GUN STATUS", 1), 60);
    // The title sits between y 5 and the menu at y 213, the hall picture between y 15 and the line at y 104.
    EXPECT_LE(5 + a.pictureRects[0].h, 213);
    EXPECT_LE(15 + a.pictureRects[1].h, 104);

    gzFile cartoon = gzopen(built("cartoon.dat.gz").c_str(), "rb");
    ASSERT_NE(cartoon, nullptr);
    ASSERT_TRUE(loadCartoonPack(cartoon));
    makeGrayTwins();
    EXPECT_NE(a.backdrop[1], nullptr);
    // The game copies the backdrop without blending and draws nothing under it.
    for (SDL_Texture* backdrop : a.backdrop)
        for (uint32_t pixel : readTexture(backdrop)) ASSERT_EQ(pixel >> 24, 0xffu);
    EXPECT_EQ(a.glyphs[0].width, 0);
    for (int slot = 1; slot < GlyphSlots; slot++) {
        EXPECT_EQ(a.glyphs[slot].width, 6) << "slot " << slot;
        EXPECT_EQ(a.glyphs[slot].offset, 0) << "slot " << slot;
    }
}

// The waveforms are the last 768 bytes of the classic pack.
TEST(PackSound, NoiseBurstPunchyAndBassBrightButSmooth) {
    std::string pack = readBytes(built("void-magpie.dat"));
    ASSERT_GT(pack.size(), 768u);
    const unsigned char* wave = reinterpret_cast<const unsigned char*>(pack.data()) + pack.size() - 768;
    int loudest = 0, largestStep = 0, crossings = 0;
    for (int i = 0; i < 200; i++) loudest = std::max(loudest, std::abs(wave[i] - 128));
    for (int i = 0; i < 200; i++) crossings += (wave[i] >= 128) != (wave[i + 1] >= 128);
    for (int i = 512; i < 768; i++) largestStep = std::max(largestStep, std::abs(wave[i] - wave[i == 767 ? 512 : i + 1]));
    EXPECT_GT(loudest, 90);    // what the hit effect plays is a burst, not a hum
    EXPECT_GT(crossings, 40);  // and noise, not a slow wave
    EXPECT_LT(largestStep, 24); // the bass has no square edges

    // The first eighty samples are the first fiftieth of a second of a hit: they hit hard.
    int attack = 0;
    for (int i = 0; i < 80; i++) attack += std::abs(wave[i] - 128);
    EXPECT_GT(attack / 80, 70);
    // The bass notes lie at 82..147 Hz, under what laptop speakers play: most of the tone's
    // energy must sit in harmonics 4 and up (330 Hz and more) for the tune to be heard there.
    const double pi = 3.14159265358979323846;
    double low = 0, high = 0;
    for (int h = 1; h <= 32; h++) {
        double re = 0, im = 0;
        for (int i = 0; i < 256; i++) {
            re += (wave[512 + i] - 128) * std::cos(2 * pi * h * i / 256);
            im += (wave[512 + i] - 128) * std::sin(2 * pi * h * i / 256);
        }
        (h < 4 ? low : high) += re * re + im * im;
    }
    EXPECT_GT(high, low);
}

// One glyph of the classic pack as its bytes give it.
struct PackedGlyph {
    int width;                 // bitmap columns
    std::vector<uint8_t> ink;  // width x font height, row by row; non-zero = ink
};

// One picture of the classic pack as its bytes give it.
struct PackedPicture {
    int width, height;
    std::vector<uint8_t> rgba; // R, G, B, A per pixel, row by row
};

// One sprite of the classic pack as its bytes give it.
struct PackedSprite {
    int id, size;
    std::vector<uint8_t> pixels; // palette index per pixel, row by row
};

// A classic pack read straight from its bytes.
struct PackedClassic {
    std::vector<uint8_t> palette; // 64 x R, G, B
    std::vector<PackedSprite> sprites;
    int fontHeight;
    std::vector<PackedGlyph> glyphs;
    std::vector<PackedPicture> pictures; // title, hall of fame
};

static PackedClassic packedClassic(const std::string& pack) {
    const auto byte = [&](size_t at) { return at < pack.size() ? int(uint8_t(pack[at])) : 0; };
    PackedClassic out = {};
    for (size_t i = 4; i < 4 + 64 * 3; i++) out.palette.push_back(uint8_t(byte(i)));
    size_t at = 4 + 64 * 3;
    int sprites = byte(at) | byte(at + 1) << 8;
    at += 2;
    for (int i = 0; i < sprites && at < pack.size(); i++) {
        PackedSprite sprite = {byte(at) | byte(at + 1) << 8, byte(at + 2), {}};
        at += 3;
        for (int p = 0; p < sprite.size * sprite.size; p++) sprite.pixels.push_back(uint8_t(byte(at++)));
        out.sprites.push_back(sprite);
    }
    out.fontHeight = byte(at++);
    for (int slot = 0; slot < GlyphSlots && at < pack.size(); slot++) {
        PackedGlyph glyph = {byte(at), {}};
        at += 3;
        for (int i = 0; i < glyph.width * out.fontHeight; i++) glyph.ink.push_back(uint8_t(byte(at++)));
        out.glyphs.push_back(glyph);
    }
    for (int i = 0; i < 2 && at + 4 <= pack.size(); i++) {
        PackedPicture picture = {byte(at) | byte(at + 1) << 8, byte(at + 2) | byte(at + 3) << 8, {}};
        at += 4;
        size_t bytes = size_t(picture.width * picture.height * 4);
        if (at + bytes > pack.size()) break;
        picture.rgba.assign(pack.begin() + long(at), pack.begin() + long(at + bytes));
        at += bytes;
        out.pictures.push_back(picture);
    }
    return out;
}

// Large headings draw the glyph textures at full size: after the two edge-directed doublings the
// middle of every inked font pixel must still be ink. Ink on a bitmap border with a diagonal step
// used to lose it, which showed as X-shaped notches at the corners of P, R, C, S and U.
TEST(PackFont, ScaledGlyphsKeepEveryInkedPixelSolid) {
    PackedClassic pack = packedClassic(readBytes(built("void-magpie.dat")));
    const std::vector<PackedGlyph>& glyphs = pack.glyphs;
    const int height = pack.fontHeight;
    ASSERT_EQ(glyphs.size(), size_t(GlyphSlots));
    ASSERT_EQ(height, 12);
    for (int slot = 0; slot < GlyphSlots; slot++) {
        const PackedGlyph& glyph = glyphs[size_t(slot)];
        int w = glyph.width;
        if (w == 0) continue;
        std::vector<uint32_t> image(size_t(w * height)), twice(image.size() * 4), four(image.size() * 16);
        for (size_t i = 0; i < image.size(); i++) image[i] = glyph.ink[i] ? 0xFFFFFFFFu : 0;
        doubleEdges(image.data(), twice.data(), w, height);
        doubleEdges(twice.data(), four.data(), 2 * w, 2 * height);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < w; x++) {
                if (!glyph.ink[size_t(y * w + x)]) continue;
                for (int dy = 1; dy <= 2; dy++)
                    for (int dx = 1; dx <= 2; dx++)
                        EXPECT_EQ(four[size_t((4 * y + dy) * 4 * w + 4 * x + dx)] >> 24, 255u)
                            << "slot " << slot << " pixel " << x << "," << y;
            }
    }
}

// Accented capitals keep an empty row between the accent and the letter.
TEST(PackFont, AccentsStandClearOfTheCapitals) {
    PackedClassic pack = packedClassic(readBytes(built("void-magpie.dat")));
    const std::vector<PackedGlyph>& glyphs = pack.glyphs;
    const int height = pack.fontHeight;
    ASSERT_EQ(glyphs.size(), size_t(GlyphSlots));
    const char* capitals[] = {"À", "Á", "Â", "Ã", "Ä", "Å", "È", "É", "Ê", "Ë", "Ì", "Í", "Î",
                              "Ï", "Ñ", "Ò", "Ó", "Ô", "Õ", "Ö", "Ù", "Ú", "Û", "Ü", "Ý"};
    for (const char* capital : capitals) {
        const char* cursor = capital;
        const PackedGlyph& glyph = glyphs[size_t(glyphIndex(nextCodepoint(&cursor)))];
        std::vector<bool> inked;
        for (int y = 0; y < height; y++) {
            bool any = false;
            for (int x = 0; x < glyph.width; x++) any = any || glyph.ink[size_t(y * glyph.width + x)];
            inked.push_back(any);
        }
        // Top to bottom: the accent, at least one empty row, then the letter.
        int y = 0;
        while (y < height && !inked[size_t(y)]) y++;
        while (y < height && inked[size_t(y)]) y++;
        int gap = 0;
        while (y < height && !inked[size_t(y)]) y++, gap++;
        EXPECT_GE(gap, 1) << capital << " touches its accent";
        EXPECT_LT(y, height) << capital << " has no letter under its accent";
    }
}

// The classic pictures are pixel art drawn at their own size, not a smoothed vector drawing: every
// pixel is fully there or fully not, in a small set of colours.
TEST(PackPictures, ClassicPicturesArePixelArt) {
    PackedClassic pack = packedClassic(readBytes(built("void-magpie.dat")));
    ASSERT_EQ(pack.pictures.size(), 2u);
    for (const PackedPicture& picture : pack.pictures) {
        std::set<uint32_t> colours;
        int partial = 0;
        for (size_t i = 0; i < picture.rgba.size(); i += 4) {
            uint8_t alpha = picture.rgba[i + 3];
            if (alpha != 0 && alpha != 255) partial++;
            if (alpha == 255)
                colours.insert(uint32_t(picture.rgba[i]) | uint32_t(picture.rgba[i + 1]) << 8 | uint32_t(picture.rgba[i + 2]) << 16);
        }
        EXPECT_EQ(partial, 0) << picture.width << " x " << picture.height;
        EXPECT_LE(colours.size(), 32u) << picture.width << " x " << picture.height;
        EXPECT_GE(colours.size(), 8u) << picture.width << " x " << picture.height;
    }
}

// Sprites read on the sky the classic screens clear to: no colour they use comes near it, and in grayscale
// the enemy shot is among the brightest things on the screen (the stars reach about 220).
TEST(PackSprites, StandOffTheSkyAndEnemyFireShinesInGray) {
    PackedClassic pack = packedClassic(readBytes(built("void-magpie.dat")));
    ASSERT_EQ(pack.sprites.size(), 57u);
    const auto channel = [&](int index, int c) { return int(pack.palette[size_t(3 * index + c)]); };
    const auto gray = [&](int index) { return (30 * channel(index, 0) + 59 * channel(index, 1) + 11 * channel(index, 2)) / 100; };
    const int sky[3] = {SkyRed, SkyGreen, SkyBlue};
    for (const PackedSprite& sprite : pack.sprites) {
        int sum = 0, count = 0, brightest = 0;
        for (uint8_t index : sprite.pixels) {
            if (index == 0) continue;
            int distance = 0;
            for (int c = 0; c < 3; c++) distance = std::max(distance, std::abs(channel(index, c) - sky[c]));
            EXPECT_GE(distance, 30) << "sprite " << sprite.id << " uses colour " << int(index) << ", too near the sky";
            sum += gray(index), count++, brightest = std::max(brightest, gray(index));
        }
        if (sprite.id == 2000) {
            ASSERT_GT(count, 0);
            EXPECT_GE(sum / count, 170) << "the enemy shot is dim in grayscale";
            EXPECT_GE(brightest, 240);
        }
    }
}

class PackBuild : public TempDirTest {};

TEST_F(PackBuild, SameSourcesGiveTheSameBytesAndAFixedGzipHeader) {
    std::string command = std::string("\"") + MAGPIE_PACKER + "\" \"" + MAGPIE_ART_DIR + "\" \"" +
                          MAGPIE_PACK_FONTS + "\" \"" + dir + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : {"void-magpie.dat", "cartoon.dat.gz"}) {
        std::string again = readBytes(path(name));
        ASSERT_FALSE(again.empty()) << name;
        EXPECT_TRUE(again == readBytes(built(name))) << name << " differs between two builds";
    }
    std::string gzip = readBytes(path("cartoon.dat.gz"));
    ASSERT_GT(gzip.size(), 10u);
    EXPECT_EQ(gzip[3], 0) << "no file name or other optional fields";
    EXPECT_EQ(gzip.substr(4, 4), std::string(4, '\0')) << "no time stamp";
}
