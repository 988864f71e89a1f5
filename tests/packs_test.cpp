// The packs the build made from art/: read by the game's own loaders, and made the same way twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "support/fixture.h"
#include "support/readback.h"
#include "support/tempdir.h"
#include "text/font.h"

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
    ASSERT_TRUE(loadResources(classic));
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
    ASSERT_TRUE(loadCartoon(cartoon));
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
TEST(PackSound, NoiseBurstLoudAndBassSmooth) {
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
