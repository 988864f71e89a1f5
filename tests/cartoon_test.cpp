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
    bool loadBoth(const Bytes& classic, const Bytes& compressed, ReadFailure* failure = nullptr) {
        if (!loadClassic(classic)) return false;
        gzFile stream = openGzipBytes(compressed);
        EXPECT_NE(stream, nullptr);
        return stream && loadCartoonPack(stream, failure);
    }
    // Why the remastered file was refused, or none when it loads.
    ReadFailure refusal(const Bytes& classic, const Bytes& compressed) {
        ReadFailure failure = {};
        bool loaded = loadBoth(classic, compressed, &failure);
        EXPECT_EQ(loaded, failure.part == nullptr);
        return failure;
    }
    ReadFailure contentRefusal(const Bytes& content) { return refusal(classicPack().bytes, gzipBytes(content, 1)); }
};

// Expects the refusal named by part and check; none for both: the pack loads.
static void expectRefusal(ReadFailure failure, const char* part, const char* check) {
    EXPECT_STREQ(failure.part, part);
    EXPECT_STREQ(failure.check, check);
}

TEST_F(Cartoon, ValidPackReplacesTheArtAndKeepsTheLayout) {
    ASSERT_TRUE(loadClassic(classicPack().bytes));
    SDL_Texture* classicSprite = a.art[1000].textures[0];
    SDL_Rect title = a.pictureRects[0];
    gzFile stream = openGzipBytes(gzipBytes(cartoonPack().bytes));
    ASSERT_TRUE(loadCartoonPack(stream));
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
    ASSERT_EQ(contentRefusal(cartoonPack().bytes).part, nullptr);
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
        const char* part; // the refusal, none when the pack loads
        const char* check;
    };
    const char* notTheSize = "size not the resource pack's";
    const size_t second = pack.sprites + 3 + 32 * 32 * 4;
    const Case cases[] = {
        {"magic", 3, {'3'}, "magic", "not a remastered pack"},
        {"one sprite fewer than the classic pack", pack.spriteCount, {1}, "sprite count", "not the resource pack's"},
        {"one sprite more", pack.spriteCount, {3}, "sprite count", "not the resource pack's"},
        {"an id the classic pack lacks", pack.sprites, {0xe9}, "sprites", "id not in the resource pack"},
        {"an id beyond 4007", pack.sprites + 1, {0x10}, "sprites", "id past 4007"},
        {"the same id twice", second, {0xe8, 0x03}, "sprites", "id given twice"},
        {"the two sprites swapped in order", 0, {}, nullptr, nullptr},
        {"size 8 for a sprite of size 4", pack.sprites + 2, {8}, "sprites", notTheSize},
        {"size 0", pack.sprites + 2, {0}, "sprites", notTheSize},
        {"size 16 for a sprite of size 8", second + 2, {16}, "sprites", notTheSize},
        {"sprite pixel", pack.sprites + 3, {0x12, 0x34, 0x56, 0x00}, nullptr, nullptr},
        {"title one wider", pack.title, {6}, "title picture", notTheSize},
        {"title one higher", pack.title + 2, {4}, "title picture", notTheSize},
        {"title at scale 2", pack.title + 4, {2}, "title picture", "wrong scale"},
        {"hall at scale 8", pack.hall + 4, {8}, "hall picture", "wrong scale"},
        {"backdrop 511 wide", pack.backdrop, {0xff, 0x01}, "backdrop", notTheSize},
        {"backdrop 383 high", pack.backdrop + 2, {0x7f}, "backdrop", notTheSize},
        {"backdrop at scale 4", pack.backdrop + 4, {4}, "backdrop", "wrong scale"},
        {"backdrop at scale 1", pack.backdrop + 4, {1}, "backdrop", "wrong scale"},
        {"last glyph pixel", pack.bytes.size() - 1, {0}, nullptr, nullptr},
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
        expectRefusal(contentRefusal(bytes), c.part, c.check);
    }
}

// The remastered font is a fixed 6 x 12 cell: a classic font of another pitch refuses every pack.
TEST_F(Cartoon, ClassicFontMustHaveTheSamePitch) {
    struct Case {
        const char* name;
        int fontHeight;
        int slot;    // slot whose advance changes, or -1
        int advance; // its new advance
        const char* check; // the refusal of the glyphs, none when the pack loads
    };
    const char* notWide = "the resource pack's font is not 6 wide";
    const Case cases[] = {
        {"12 high, advance 6", 12, -1, 6, nullptr},
        {"11 high", 11, -1, 6, "the resource pack's font is not 12 high"},
        {"space advance 5", 12, 0, 5, notWide},
        {"last glyph advance 7", 12, 160, 7, notWide},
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
        expectRefusal(refusal(classic.bytes, gzipBytes(cartoonPack(shape).bytes, 1)), c.check ? "glyphs" : nullptr, c.check);
    }
}

TEST_F(Cartoon, ContentMustEndAfterTheLastGlyph) {
    Bytes content = cartoonPack().bytes;
    content.push_back(0);
    expectRefusal(contentRefusal(content), "end", "bytes after the end");
    content.pop_back();
    content.pop_back();
    expectRefusal(contentRefusal(content), "glyphs", "ends early");
}

// Damage to the gzip trailer (checksum, length, or the file cut inside it) is a failure
// even though every byte of the content arrived.
TEST_F(Cartoon, DamagedTrailerFails) {
    Bytes classic = classicPack().bytes;
    Bytes file = gzipBytes(cartoonPack().bytes);
    for (size_t back = 1; back <= 8; back++) {
        Bytes bytes = file;
        bytes[bytes.size() - back] ^= 0x40;
        SCOPED_TRACE(back);
        // zlib checks the trailer as it inflates the last bytes.
        expectRefusal(refusal(classic, bytes), "glyphs", "compressed data damaged");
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
        ReadFailure failure = {};
        ASSERT_FALSE(loadCartoonPack(stream, &failure)) << length << " of " << file.size();
        // A cut after the last content byte (in the trailer, or in the deflate stream's end) shows only
        // when the file is closed, after every image has been read.
        std::string check = failure.check ? failure.check : "";
        if (length + 8 > file.size()) ASSERT_EQ(check, "gzip trailer cut or damaged") << length;
        else ASSERT_TRUE(check == "ends early" || check == "gzip trailer cut or damaged") << length << " " << check;
        ASSERT_EQ(openFileCount(), files) << length;
    }
    EXPECT_TRUE(loadCartoonPack(openGzipBytes(file)));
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
        EXPECT_TRUE(loadClassicPack(stream)) << name;
    }
    PackShape shape;
    shape.inkedGlyphs = 0; // the classic pack that the remastered fuzzer loads first
    ASSERT_TRUE(loadClassic(classicPack(shape).bytes));
    EXPECT_TRUE(loadCartoonPack(gzopen((corpus + "cartoon/valid.gz").c_str(), "rb")));
}
