// The pack readers check and decode into plain pixels without any renderer; textures are made from
// those pixels afterwards, and the two steps together give what loading always gave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "assets/sink.h"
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

// Decoding may run on a thread of its own, so it writes nothing of the state record: everything the
// packs give lands in the decoding's records.
TEST_F(Decode, BothPacksDecodeIntoPixelsWithoutARendererOrTheStateRecord) {
    static State untouched;
    std::memcpy(&untouched, &a, sizeof a);
    ClassicRecord classic;
    ASSERT_TRUE(decodeResources(openBytes(classicPack().bytes), classic.art));
    ASSERT_EQ(classic.art->spriteCount, 2);
    EXPECT_EQ(classic.art->spriteIds[1], 2000);
    EXPECT_EQ(classic.art->facts.spriteSizes[2000], 8);
    // Sprite 2000's first pixel has palette index (0 + 2000) % 16 = 0: transparent.
    EXPECT_EQ(classic.art->sprites[1][0] >> 24, 0u);
    EXPECT_EQ(classic.art->facts.pictureRects[0].w, 5);
    EXPECT_EQ(classic.art->facts.fontHeight, 12);

    CartoonArt art = {};
    art.classic = &classic.art->facts;
    ASSERT_TRUE(decodeCartoon(openGzipBytes(gzipBytes(cartoonPack().bytes)), &art));
    EXPECT_EQ(art.spriteCount, 2);
    EXPECT_EQ(art.sprites[1][64 * 64 - 1], cartoonColour(1));
    EXPECT_EQ(art.pictures[2][1024 * 768 - 1], cartoonColour(4));
    EXPECT_EQ(art.glyphs[160][0], cartoonColour(5 + 160));
    EXPECT_EQ(std::memcmp(&untouched, &a, sizeof a), 0);
    EXPECT_TRUE(noTextureAnywhere());

    // A second pack decoded into the same record reuses its buffers.
    std::vector<uint32_t*> buffers = {art.sprites[0], art.pictures[2], art.glyphs[160]};
    ASSERT_TRUE(decodeCartoon(openGzipBytes(gzipBytes(cartoonPack().bytes)), &art));
    EXPECT_EQ(buffers, (std::vector<uint32_t*>{art.sprites[0], art.pictures[2], art.glyphs[160]}));
    releaseCartoon(&art);
    EXPECT_EQ(art.pictures[2], nullptr);
}

// The main thread puts the facts into the state record; the glyphs keep their textures.
TEST_F(Decode, StoringTheFactsFillsTheStateRecord) {
    ClassicRecord classic;
    ASSERT_TRUE(decodeResources(openBytes(classicPack().bytes), classic.art));
    SDL_Texture* kept = reinterpret_cast<SDL_Texture*>(&classic); // never drawn: only carried
    a.glyphs[1].texture = kept;
    storeFacts(&classic.art->facts);
    EXPECT_EQ(a.art[1000].size, 4);
    EXPECT_EQ(a.art[2000].size, 8);
    EXPECT_EQ(a.art[1001].size, 0);
    EXPECT_EQ(a.fontHeight, 12);
    EXPECT_EQ(a.glyphs[1].advance, 6);
    EXPECT_EQ(a.glyphs[1].texture, kept);
    EXPECT_EQ(a.pictureRects[0].w, 5);
    EXPECT_EQ(a.pictureRects[0].x, (512 - 5) / 2);
    EXPECT_EQ(a.audio.waveforms[1], 7);
    EXPECT_EQ(a.palette[63].a, 255);
    a.glyphs[1].texture = nullptr;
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
    storeFacts(&classic.art->facts);
    ASSERT_TRUE(buildResources(classic.art));
    EXPECT_EQ(readTexture(a.art[2000].textures[1]), sprite);
    EXPECT_EQ(readTexture(a.pictures[0][0]), title);
    EXPECT_EQ(readTexture(a.glyphs[160].texture), glyph);

    PackSink textures = {SinkTextures, nullptr, false};
    CartoonArt art = {};
    art.classic = &classic.art->facts;
    art.sink = &textures;
    ASSERT_TRUE(decodeCartoon(openGzipBytes(gzipBytes(cartoonPack().bytes)), &art));
    EXPECT_EQ(art.pictures[2], nullptr); // each image goes once its textures exist
    makeGrayTwins();
    expectTexture(a.backdrop[1], 1024, 768);
    EXPECT_EQ(readTexture(a.backdrop[0]), std::vector<uint32_t>(1024 * 768, cartoonColour(4)));
    EXPECT_EQ(readTexture(a.art[2000].textures[1]), std::vector<uint32_t>(64 * 64, grayPixel(cartoonColour(1))));
    releaseCartoon(&art);
}
