#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "assets/smooth.h"
#include "assets/textures.h"
#include "frontend/draw.h"
#include "support/loadtest.h"
#include "support/readback.h"

// Every case loads the default classic pack first, then a remastered pack made to match it.
class Cartoon : public PackTest {
protected:
    bool loadBoth(const Bytes& classic, const Bytes& compressed) {
        if (!loadClassic(classic)) return false;
        gzFile stream = openGzipBytes(compressed);
        EXPECT_NE(stream, nullptr);
        return stream && loadCartoon(stream);
    }
    bool load(const Bytes& content) { return loadBoth(classicPack().bytes, gzipBytes(content, 1)); }
};

TEST_F(Cartoon, ValidPackReplacesTheArtAndKeepsTheLayout) {
    ASSERT_TRUE(loadClassic(classicPack().bytes));
    SDL_Texture* classicSprite = a.art[1000].textures[0];
    SDL_Rect title = a.pictureRects[0];
    gzFile stream = openGzipBytes(gzipBytes(cartoonPack().bytes));
    ASSERT_TRUE(loadCartoon(stream));
    EXPECT_NE(a.art[1000].textures[0], classicSprite);
    // Gray twins wait for the first gray frame.
    EXPECT_EQ(a.art[1000].textures[1], nullptr);
    EXPECT_EQ(a.backdrop[1], nullptr);
    makeGrayTwins();
    for (int i : {0, 1}) {
        expectTexture(a.art[1000].textures[i], 32, 32);
        expectTexture(a.art[2000].textures[i], 64, 64);
        expectTexture(a.pictures[i][0], 20, 12);
        expectTexture(a.pictures[i][1], 12, 8);
        expectTexture(a.backdrop[i], 1024, 768);
    }
    EXPECT_EQ(a.art[1000].size, 4);
    EXPECT_EQ(a.art[2000].size, 8);
    EXPECT_EQ(a.pictureRects[0].x, title.x);
    EXPECT_EQ(a.pictureRects[0].w, title.w);
    EXPECT_EQ(a.fontHeight, 12);
    for (int slot = 0; slot < GlyphSlots; slot++) {
        expectTexture(a.glyphs[slot].texture, 48, 96);
        EXPECT_EQ(a.glyphs[slot].width, slot ? 6 : 0);
        EXPECT_EQ(a.glyphs[slot].offset, 0);
        EXPECT_EQ(a.glyphs[slot].advance, 6);
    }
    // The images are used as they are, with a gray twin.
    EXPECT_EQ(readTexture(a.art[1000].textures[0]), std::vector<uint32_t>(32 * 32, cartoonColour(0)));
    EXPECT_EQ(readTexture(a.art[1000].textures[1]), std::vector<uint32_t>(32 * 32, grayPixel(cartoonColour(0))));
    EXPECT_EQ(readTexture(a.backdrop[1]), std::vector<uint32_t>(1024 * 768, grayPixel(cartoonColour(4))));
    EXPECT_EQ(readTexture(a.glyphs[160].texture), std::vector<uint32_t>(48 * 96, cartoonColour(165)));
}

TEST_F(Cartoon, GrayTwinsAreMadeOnceOnly) {
    ASSERT_TRUE(load(cartoonPack().bytes));
    drawScene();
    EXPECT_EQ(a.art[2000].textures[1], nullptr);
    a.settings.grayscale = true;
    makeGrayTwins();
    EXPECT_EQ(readTexture(a.art[2000].textures[1]), std::vector<uint32_t>(64 * 64, grayPixel(cartoonColour(1))));
    EXPECT_EQ(readTexture(a.pictures[1][0]), std::vector<uint32_t>(20 * 12, grayPixel(cartoonColour(2))));
    EXPECT_EQ(readTexture(a.pictures[1][1]), std::vector<uint32_t>(12 * 8, grayPixel(cartoonColour(3))));
    EXPECT_EQ(readTexture(a.backdrop[1]), std::vector<uint32_t>(1024 * 768, grayPixel(cartoonColour(4))));
    SDL_Texture* twin = a.art[2000].textures[1];
    makeGrayTwins();
    EXPECT_EQ(a.art[2000].textures[1], twin);
    // The colour art is untouched by being read back.
    EXPECT_EQ(readTexture(a.art[2000].textures[0]), std::vector<uint32_t>(64 * 64, cartoonColour(1)));
}

TEST_F(Cartoon, ByteChanges) {
    CartoonPack pack = cartoonPack();
    struct Case {
        const char* name;
        size_t offset;
        Bytes bytes;
        bool loads;
    };
    const size_t second = pack.sprites + 3 + 32 * 32 * 4;
    const Case cases[] = {
        {"magic", 3, {'3'}, false},
        {"one sprite fewer than the classic pack", pack.spriteCount, {1}, false},
        {"one sprite more", pack.spriteCount, {3}, false},
        {"an id the classic pack lacks", pack.sprites, {0xe9}, false},
        {"an id beyond 4007", pack.sprites + 1, {0x10}, false},
        {"the same id twice", second, {0xe8, 0x03}, false},
        {"the two sprites swapped in order", 0, {}, true},
        {"size 8 for a sprite of size 4", pack.sprites + 2, {8}, false},
        {"size 0", pack.sprites + 2, {0}, false},
        {"size 16 for a sprite of size 8", second + 2, {16}, false},
        {"sprite pixel", pack.sprites + 3, {0x12, 0x34, 0x56, 0x00}, true},
        {"title one wider", pack.title, {6}, false},
        {"title one higher", pack.title + 2, {4}, false},
        {"title at scale 2", pack.title + 4, {2}, false},
        {"hall at scale 8", pack.hall + 4, {8}, false},
        {"backdrop 511 wide", pack.backdrop, {0xff, 0x01}, false},
        {"backdrop 383 high", pack.backdrop + 2, {0x7f}, false},
        {"backdrop at scale 4", pack.backdrop + 4, {4}, false},
        {"backdrop at scale 1", pack.backdrop + 4, {1}, false},
        {"last glyph pixel", pack.bytes.size() - 1, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = pack.bytes;
        ASSERT_LE(c.offset + c.bytes.size(), bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + c.offset);
        if (c.bytes.empty()) { // swap the two sprite records
            Bytes first(bytes.begin() + pack.sprites, bytes.begin() + second);
            bytes.erase(bytes.begin() + pack.sprites, bytes.begin() + second);
            bytes.insert(bytes.begin() + pack.title - first.size(), first.begin(), first.end());
        }
        EXPECT_EQ(load(bytes), c.loads);
    }
}

// The remastered font is a fixed 6 x 12 cell: a classic font of another pitch refuses every pack.
TEST_F(Cartoon, ClassicFontMustHaveTheSamePitch) {
    struct Case {
        const char* name;
        int fontHeight;
        int slot;    // slot whose advance changes, or -1
        int advance; // its new advance
        bool loads;
    };
    const Case cases[] = {
        {"12 high, advance 6", 12, -1, 6, true},
        {"11 high", 11, -1, 6, false},
        {"space advance 5", 12, 0, 5, false},
        {"last glyph advance 7", 12, 160, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackShape shape;
        shape.fontHeight = c.fontHeight;
        ClassicPack classic = classicPack(shape);
        if (c.slot >= 0) {
            // Walk the glyph records to the slot's advance byte.
            size_t at = classic.glyphs;
            for (int slot = 0; slot < c.slot; slot++) at += 3 + classic.bytes[at] * c.fontHeight;
            classic.bytes[at + 2] = static_cast<uint8_t>(c.advance);
        }
        EXPECT_EQ(loadBoth(classic.bytes, gzipBytes(cartoonPack(shape).bytes, 1)), c.loads);
    }
}

TEST_F(Cartoon, ContentMustEndAfterTheLastGlyph) {
    Bytes content = cartoonPack().bytes;
    content.push_back(0);
    EXPECT_FALSE(load(content));
    content.pop_back();
    content.pop_back();
    EXPECT_FALSE(load(content));
}

// Damage to the gzip trailer (checksum, length, or the file cut inside it) is a failure
// even though every byte of the content arrived.
TEST_F(Cartoon, DamagedTrailerFails) {
    Bytes classic = classicPack().bytes;
    Bytes file = gzipBytes(cartoonPack().bytes);
    for (size_t back = 1; back <= 8; back++) {
        Bytes bytes = file;
        bytes[bytes.size() - back] ^= 0x40;
        EXPECT_FALSE(loadBoth(classic, bytes)) << "byte " << back << " from the end";
    }
    ASSERT_TRUE(loadBoth(classic, file));
}

// Every cut in the first 32 bytes (the gzip header) and in the last 16 (the end of the deflate
// data and the 8-byte trailer) is tried; in between, where every cut is the same short read,
// every 31st. Each cut decompresses up to 6 MB, so trying all 6800 would cost minutes under the
// sanitizer.
TEST_F(Cartoon, EveryCutFailsAndClosesTheFile) {
    Bytes file = gzipBytes(cartoonPack().bytes);
    ASSERT_TRUE(loadClassic(classicPack().bytes));
    // A failed remastered load changes no size, so the classic state serves every cut.
    int files = openFileCount();
    for (size_t length = 0; length < file.size(); length += length < 32 || length + 16 >= file.size() ? 1 : 31) {
        gzFile stream = openGzipBytes(Bytes(file.begin(), file.begin() + length));
        ASSERT_NE(stream, nullptr);
        ASSERT_FALSE(loadCartoon(stream)) << length << " of " << file.size();
        ASSERT_EQ(openFileCount(), files) << length;
    }
    EXPECT_TRUE(loadCartoon(openGzipBytes(file)));
    EXPECT_EQ(openFileCount(), files);
}

TEST_F(Cartoon, ReadArtReplacesSlotsOnlyWhenEverythingWasMade) {
    const uint32_t pixel = 0xff2080c0u;
    Bytes image;
    for (int i = 0; i < 3 * 2; i++) image.insert(image.end(), {0xc0, 0x80, 0x20, 0xff});
    SDL_Texture* colour = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_Texture* gray = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_Texture* oldColour = colour;
    SDL_Texture* oldGray = gray;

    gzFile stream = openGzipBytes(Bytes(image.begin(), image.end() - 1));
    EXPECT_FALSE(readArt(stream, 3, 2, &colour, &gray));
    gzclose(stream);
    EXPECT_EQ(colour, oldColour);
    EXPECT_EQ(gray, oldGray);

    stream = openGzipBytes(image);
    EXPECT_TRUE(readArt(stream, 3, 2, &colour, nullptr));
    gzclose(stream);
    EXPECT_NE(colour, oldColour);
    EXPECT_EQ(gray, oldGray);
    EXPECT_EQ(readTexture(colour), std::vector<uint32_t>(6, pixel));

    stream = openGzipBytes(image);
    EXPECT_TRUE(readArt(stream, 3, 2, &colour, &gray));
    gzclose(stream);
    EXPECT_EQ(readTexture(gray), std::vector<uint32_t>(6, grayPixel(pixel)));
}

// The fuzzers' seeds must stay valid packs, or the fuzzers start from nothing.
TEST_F(Cartoon, SeedCorpusHoldsValidPacks) {
    const char* source = std::getenv("MAGPIE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::string corpus = std::string(source) + "/tests/fuzz/corpus/";
    for (const char* name : {"resources/small.pack", "resources/big.pack"}) {
        FILE* stream = std::fopen((corpus + name).c_str(), "rb");
        ASSERT_NE(stream, nullptr) << name;
        freshState();
        EXPECT_TRUE(loadResources(stream)) << name;
    }
    PackShape shape;
    shape.inkedGlyphs = 0; // the classic pack that the remastered fuzzer loads first
    ASSERT_TRUE(loadClassic(classicPack(shape).bytes));
    EXPECT_TRUE(loadCartoon(gzopen((corpus + "cartoon/valid.gz").c_str(), "rb")));
}
