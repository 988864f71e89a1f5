// The pack readers check and decode into plain pixels without any renderer; textures are made from
// those pixels afterwards, and the two steps together give what loading always gave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "assets/smooth.h"
#include "assets/textures.h"
#include "support/fixture.h"
#include "support/loadtest.h"
#include "support/packwriter.h"
#include "support/readback.h"

namespace {

// Frees the classic record with its buffers.
struct ClassicRecord {
    ClassicArt* art = static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt)));
    ~ClassicRecord() {
        releaseResources(art);
        std::free(art);
    }
};

bool noTextureAnywhere() {
    for (const Sprite& sprite : a.art)
        if (sprite.textures[0] || sprite.textures[1]) return false;
    for (const Glyph& glyph : a.glyphs)
        if (glyph.texture) return false;
    return !a.pictures[0][0] && !a.pictures[0][1] && !a.pictures[1][0] && !a.pictures[1][1] && !a.backdrop[0] &&
           !a.backdrop[1];
}

} // namespace

class Decode : public StateTest {}; // no window, no renderer

TEST_F(Decode, BothPacksDecodeIntoPixelsWithoutARenderer) {
    ClassicRecord classic;
    ASSERT_TRUE(decodeResources(openBytes(classicPack().bytes), classic.art));
    ASSERT_EQ(classic.art->spriteCount, 2);
    EXPECT_EQ(classic.art->spriteIds[1], 2000);
    EXPECT_EQ(a.art[2000].size, 8);
    // Sprite 2000's first pixel has palette index (0 + 2000) % 16 = 0: transparent.
    EXPECT_EQ(classic.art->sprites[1][0] >> 24, 0u);
    EXPECT_EQ(a.pictureRects[0].w, 5);

    CartoonArt art = {};
    ASSERT_TRUE(decodeCartoon(openGzipBytes(gzipBytes(cartoonPack().bytes)), &art));
    EXPECT_EQ(art.spriteCount, 2);
    EXPECT_EQ(art.sprites[1][64 * 64 - 1], cartoonColour(1));
    EXPECT_EQ(art.pictures[2][1024 * 768 - 1], cartoonColour(4));
    EXPECT_EQ(art.glyphs[160][0], cartoonColour(5 + 160));
    EXPECT_EQ(a.glyphs[0].width, 0);
    EXPECT_EQ(a.glyphs[1].width, 6);
    EXPECT_TRUE(noTextureAnywhere());

    // A second pack decoded into the same record reuses its buffers.
    std::vector<uint32_t*> buffers = {art.sprites[0], art.pictures[2], art.glyphs[160]};
    ASSERT_TRUE(decodeCartoon(openGzipBytes(gzipBytes(cartoonPack().bytes)), &art));
    EXPECT_EQ(buffers, (std::vector<uint32_t*>{art.sprites[0], art.pictures[2], art.glyphs[160]}));
    releaseCartoon(&art);
    EXPECT_EQ(art.pictures[2], nullptr);
}

class DecodeThenBuild : public PackTest {};

TEST_F(DecodeThenBuild, GivesTheTexturesOfLoading) {
    ASSERT_TRUE(loadClassic(classicPack().bytes));
    std::vector<uint32_t> sprite = readTexture(a.art[2000].textures[1]);
    std::vector<uint32_t> title = readTexture(a.pictures[0][0]);
    std::vector<uint32_t> glyph = readTexture(a.glyphs[160].texture);

    freshState();
    ClassicRecord classic;
    ASSERT_TRUE(decodeResources(openBytes(classicPack().bytes), classic.art));
    ASSERT_TRUE(buildResources(classic.art));
    EXPECT_EQ(readTexture(a.art[2000].textures[1]), sprite);
    EXPECT_EQ(readTexture(a.pictures[0][0]), title);
    EXPECT_EQ(readTexture(a.glyphs[160].texture), glyph);

    CartoonArt art = {};
    ASSERT_TRUE(decodeCartoon(openGzipBytes(gzipBytes(cartoonPack().bytes)), &art));
    ASSERT_TRUE(buildCartoon(&art));
    EXPECT_EQ(art.pictures[2], nullptr); // each image goes once its textures exist
    makeGrayTwins();
    expectTexture(a.backdrop[1], 1024, 768);
    EXPECT_EQ(readTexture(a.backdrop[0]), std::vector<uint32_t>(1024 * 768, cartoonColour(4)));
    EXPECT_EQ(readTexture(a.art[2000].textures[1]), std::vector<uint32_t>(64 * 64, grayPixel(cartoonColour(1))));
    releaseCartoon(&art);
}
