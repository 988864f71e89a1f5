/*
 * Builds classic resource packs in memory, loads them and checks the tables, textures and refusals
 * that come out. A test takes a pack from classicPack, whose offsets tell where each section
 * starts, changes some bytes or the shape it is built from, and loads it; what loads is read from
 * the shared state a, and what does not comes back as a part and a check. Table-driven tests go
 * through refusal, so no case leans on what the one before it loaded. Textures are expected at
 * four times the pack's pixel size in each direction. The last test skips the pack and hands
 * readImage a single picture record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "assets/resources.h"
#include "assets/smooth.h"
#include "support/loadtest.h"
#include "support/readback.h"

class Resources : public PackTest {
protected:
    // Loads the bytes into a fresh state; why they were refused, or none when they load.
    ReadFailure refusal(const Bytes& bytes) {
        freshState();
        // Zeroed so that part stays null unless the loader names one; the check below that loading
        // and having no part go together depends on it.
        ReadFailure failure = {};
        bool loaded = loadClassicPack(openBytes(bytes), &failure);
        EXPECT_EQ(loaded, failure.part == nullptr);
        return failure;
    }
};

// Expects the refusal named by part and check; none for both: the bytes load.
static void expectRefusal(ReadFailure failure, const char* part, const char* check) {
    // EXPECT_STREQ takes two null pointers as equal and null against text as different, so one
    // call covers both the loading and the refused cases.
    EXPECT_STREQ(failure.part, part);
    EXPECT_STREQ(failure.check, check);
}

// The assertion on null leaves only this helper, not the test that called it, so the caller's
// later checks still run.
static void textureSize(SDL_Texture* texture, int w, int h) {
    ASSERT_NE(texture, nullptr);
    int tw, th;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, w);
    EXPECT_EQ(th, h);
}

TEST_F(Resources, ValidPackFillsEveryTable) {
    ClassicPack pack = classicPack();
    ASSERT_TRUE(loadClassic(pack.bytes));
    EXPECT_EQ(a.palette[0].r, 200);
    EXPECT_EQ(a.palette[63].b, 190);
    EXPECT_EQ(a.palette[63].a, 255);
    EXPECT_EQ(a.art[1000].size, 4);
    EXPECT_EQ(a.art[2000].size, 8);
    // A 4-pixel sprite becomes 16 x 16 and an 8-pixel one 32 x 32. Index 0 is the colour texture,
    // index 1 its gray twin.
    for (int i : {0, 1}) {
        textureSize(a.art[1000].textures[i], 16, 16);
        textureSize(a.art[2000].textures[i], 32, 32);
    }
    // Ids the pack does not name stay empty.
    for (int id : {0, 999, 1001, 4007}) {
        EXPECT_EQ(a.art[id].size, 0);
        EXPECT_EQ(a.art[id].textures[0], nullptr);
    }
    EXPECT_EQ(a.fontHeight, 12);
    // A glyph without a bitmap has width 0 and no texture, yet still carries an advance and
    // offset, as the loop over all slots checks.
    EXPECT_EQ(a.glyphs[0].width, 0);
    EXPECT_EQ(a.glyphs[0].texture, nullptr);
    for (int slot = 0; slot < GlyphSlots; slot++) {
        EXPECT_EQ(a.glyphs[slot].advance, 6);
        EXPECT_EQ(a.glyphs[slot].offset, slot % 4);
    }
    EXPECT_EQ(a.glyphs[160].width, 2);
    // 2 pixels wide and the font's 12 high, times four.
    textureSize(a.glyphs[160].texture, 8, 48);
    // The second index picks the picture: 5 x 3 gives 20 x 12 for the title, 3 x 2 gives 12 x 8
    // for the hall.
    textureSize(a.pictures[0][0], 20, 12);
    textureSize(a.pictures[1][0], 20, 12);
    textureSize(a.pictures[0][1], 12, 8);
    textureSize(a.pictures[1][1], 12, 8);
    // Centred in 512, rounded down: (512 - 5) / 2 is 253, and for the hall (512 - 3) / 2 is 254.
    EXPECT_EQ(a.pictureRects[0].x, 253);
    EXPECT_EQ(a.pictureRects[0].w, 5);
    EXPECT_EQ(a.pictureRects[0].h, 3);
    EXPECT_EQ(a.pictureRects[1].x, 254);
    EXPECT_EQ(std::memcmp(a.audio.waveforms, &pack.bytes[pack.waveforms], 768), 0);
}

TEST_F(Resources, SpriteColoursComeFromThePaletteAndIndexZeroIsTransparent) {
    ClassicPack pack = classicPack();
    // A sprite record is a two-byte id, a size byte, then size x size palette indices. Pixels of
    // the first start at +3; the second record follows its 16 pixels, so its own pixels start 3
    // bytes after that.
    std::memset(&pack.bytes[pack.sprites + 3], 5, 4 * 4);         // sprite 1000: all index 5
    std::memset(&pack.bytes[pack.sprites + 3 + 16 + 3], 0, 8 * 8); // sprite 2000: all index 0
    ASSERT_TRUE(loadClassic(pack.bytes));
    SDL_Color c = a.palette[5];
    // Texture pixels hold red in the lowest byte and alpha in the highest.
    uint32_t colour = static_cast<uint32_t>(c.r | c.g << 8 | c.b << 16) | 0xff000000u;
    EXPECT_EQ(readTexture(a.art[1000].textures[0]), std::vector<uint32_t>(16 * 16, colour));
    EXPECT_EQ(readTexture(a.art[1000].textures[1]), std::vector<uint32_t>(16 * 16, grayPixel(colour)));
    // Index 0 must give a zero pixel, not the palette's first colour, whose red is 200 in this
    // pack.
    EXPECT_EQ(readTexture(a.art[2000].textures[0]), std::vector<uint32_t>(32 * 32, 0));
}

TEST_F(Resources, OneByteChanges) {
    ClassicPack pack = classicPack();
    struct Case {
        const char* name;
        size_t offset;
        uint8_t value;
        const char* part; // the refusal, none when the pack loads
        const char* check;
    };
    const size_t secondSprite = pack.sprites + 3 + 16;
    // Each glyph starts with width, offset and advance, so this skips the headers of slots 0 and 1
    // and lands on the first ink byte of slot 1.
    const size_t firstInk = pack.glyphs + 3 + 3; // slot 0 has no bitmap
    // Words are stored low byte first, so a change to the second byte moves the value by 256s: the
    // sprite count 2 becomes 258, the title width 5 becomes 517, and id 1000 (0x03e8) becomes 4328
    // (0x10e8). The last glyph's advance lies just before its 2 x 12 ink bytes, which end where
    // the title starts.
    const Case cases[] = {
        {"magic", 0, 'X', "magic", "not a resource pack"},
        {"palette colour", pack.palette + 5, 0xff, nullptr, nullptr},
        {"sprite count 0", pack.spriteCount, 0, "sprite count", "not 1..64"},
        {"sprite count 3", pack.spriteCount, 3, "sprites", "size not 4, 8 or 16"}, // the font read as a sprite
        {"sprite count 258", pack.spriteCount + 1, 1, "sprite count", "not 1..64"},
        {"sprite id 4328", pack.sprites + 1, 0x10, "sprites", "id past 4007"},
        {"sprite id 976", secondSprite + 1, 0x03, nullptr, nullptr},
        {"sprite id 2001", secondSprite, 0xd1, nullptr, nullptr},
        {"sprite size 12", pack.sprites + 2, 12, "sprites", "size not 4, 8 or 16"},
        {"sprite size 0", pack.sprites + 2, 0, "sprites", "size not 4, 8 or 16"},
        {"pixel index 15", pack.sprites + 3, 15, nullptr, nullptr},
        {"pixel index 16", pack.sprites + 3, 16, "sprites", "palette index past 15"},
        {"pixel index 255", secondSprite + 3 + 63, 255, "sprites", "palette index past 15"},
        {"font height 0", pack.fontHeight, 0, "font", "height not 1..16"},
        {"font height 17", pack.fontHeight, 17, "font", "height not 1..16"},
        {"glyph width 17", pack.glyphs, 17, "glyphs", "width past 16"},
        {"glyph advance 0", pack.glyphs + 2, 0, "glyphs", "advance not 1..16"},
        {"glyph advance 17", pack.glyphs + 2, 17, "glyphs", "advance not 1..16"},
        {"glyph advance 16", pack.glyphs + 2, 16, nullptr, nullptr},
        {"glyph offset 254", pack.glyphs + 1, 254, nullptr, nullptr},
        {"glyph ink 0x80", firstInk, 0x80, nullptr, nullptr},
        {"last glyph advance 0", pack.title - 2 * 12 - 1, 0, "glyphs", "advance not 1..16"},
        {"title width 0", pack.title, 0, "title picture", "width not 1..512"},
        {"title width 517", pack.title + 1, 2, "title picture", "width not 1..512"},
        {"title height 0", pack.title + 2, 0, "title picture", "height not 1..384"},
        {"hall width 0", pack.hall, 0, "hall picture", "width not 1..512"},
        {"hall pixel", pack.hall + 4, 0x12, nullptr, nullptr},
        {"last waveform sample", pack.bytes.size() - 1, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = pack.bytes;
        ASSERT_LT(c.offset, bytes.size());
        // A case that writes the value already there would change nothing and prove nothing.
        ASSERT_NE(bytes[c.offset], c.value);
        bytes[c.offset] = c.value;
        expectRefusal(refusal(bytes), c.part, c.check);
    }
    loadClassic(pack.bytes);
    EXPECT_EQ(a.glyphs[0].offset, 0);
    Bytes bytes = pack.bytes;
    // The offset is a signed byte: 254 reads as 254 - 256 = -2.
    bytes[pack.glyphs + 1] = 254;
    ASSERT_TRUE(loadClassic(bytes));
    EXPECT_EQ(a.glyphs[0].offset, -2);
}

TEST_F(Resources, LimitsOfCountsIdsSizesAndPictures) {
    // Ids run from 3900, so even 65 sprites end at 3964, within 4007 and without repeats; only the
    // count can be what is refused.
    auto sprites = [](int count) {
        std::vector<PackSprite> list;
        for (int i = 0; i < count; i++) list.push_back({3900 + i, 4});
        return list;
    };
    struct Case {
        const char* name;
        PackShape shape;
        const char* part; // the refusal, none when the pack loads
        const char* check;
        // The left edge (512 - width) / 2, rounded down: 300 wide gives 106, 1 wide gives 255.
        // Refused cases hold an unused 0.
        int titleX;       // checked when the pack loads
    };
    // The change runs last, so a case can override any default, the inked glyph count included.
    auto shape = [](auto change) {
        PackShape s;
        s.inkedGlyphs = 3;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"one sprite", shape([&](PackShape& s) { s.sprites = sprites(1); }), nullptr, nullptr, 253},
        {"64 sprites", shape([&](PackShape& s) { s.sprites = sprites(64); }), nullptr, nullptr, 253},
        {"65 sprites", shape([&](PackShape& s) { s.sprites = sprites(65); }), "sprite count", "not 1..64", 0},
        {"ids 0 and 4007", shape([](PackShape& s) { s.sprites = {{0, 16}, {4007, 4}}; }), nullptr, nullptr, 253},
        {"id 4008", shape([](PackShape& s) { s.sprites = {{4008, 4}}; }), "sprites", "id past 4007", 0},
        {"the same id twice", shape([](PackShape& s) { s.sprites = {{7, 4}, {7, 8}}; }), "sprites", "id given twice", 0},
        {"font height 1", shape([](PackShape& s) { s.fontHeight = 1; }), nullptr, nullptr, 253},
        {"font height 16, glyphs 16 wide", shape([](PackShape& s) { s.fontHeight = s.glyphWidth = 16; }), nullptr, nullptr,
         253},
        {"glyphs 17 wide", shape([](PackShape& s) { s.glyphWidth = 17; }), "glyphs", "width past 16", 0},
        {"512 x 384 title", shape([](PackShape& s) { s.titleW = 512, s.titleH = 384; }), nullptr, nullptr, 0},
        {"300 x 200 title", shape([](PackShape& s) { s.titleW = 300, s.titleH = 200; }), nullptr, nullptr, 106},
        {"1 x 1 title", shape([](PackShape& s) { s.titleW = 1, s.titleH = 1; }), nullptr, nullptr, 255},
        {"513 wide title", shape([](PackShape& s) { s.titleW = 513; }), "title picture", "width not 1..512", 0},
        {"385 high hall", shape([](PackShape& s) { s.hallH = 385; }), "hall picture", "height not 1..384", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusal(refusal(classicPack(c.shape).bytes), c.part, c.check);
        if (c.part) continue;
        EXPECT_EQ(a.pictureRects[0].x, c.titleX);
        EXPECT_EQ(a.art[c.shape.sprites[0].id].size, c.shape.sprites[0].size);
    }
}

// A pack cut anywhere before the end of the waveforms fails and still closes its file;
// bytes after the waveforms are never read.
TEST_F(Resources, EveryProperPrefixFailsAndTrailingBytesPass) {
    PackShape shape;
    // The loop below loads once for each byte of the pack, so fewer inked glyphs mean both fewer
    // and shorter loads.
    shape.inkedGlyphs = 2;
    Bytes bytes = classicPack(shape).bytes;
    // Counted before any load, as the number every later load must return to; a stream left open
    // on one failing path would raise it.
    int files = openFileCount();
    for (size_t length = 0; length < bytes.size(); length++) {
        // Only the check is compared, since the part depends on where the cut falls. Length 0, an
        // empty file, must fail the same way.
        ASSERT_STREQ(refusal(Bytes(bytes.begin(), bytes.begin() + length)).check, "ends early") << length;
        ASSERT_EQ(openFileCount(), files) << length;
    }
    ASSERT_TRUE(loadClassic(bytes));
    bytes.insert(bytes.end(), 100, 0xee);
    EXPECT_TRUE(loadClassic(bytes));
    EXPECT_EQ(openFileCount(), files);
}

TEST_F(Resources, ReadImageCentresThePictureAndMakesAGrayTwin) {
    Bytes record;
    putWord(record, 300);
    putWord(record, 200);
    const uint32_t red = 0xff0000ffu;
    // Picture records hold four bytes a pixel, red first and alpha last, which read back as the
    // 0xff0000ff above.
    for (int i = 0; i < 300 * 200; i++) record.insert(record.end(), {0xff, 0, 0, 0xff});
    FILE* stream = openBytes(record);
    ASSERT_NE(stream, nullptr);
    SDL_Rect rect = {};
    SDL_Texture* gray = nullptr;
    SDL_Texture* colour = readImage(stream, &rect, &gray);
    // readImage leaves the stream open for its caller, whereas refusal hands its stream to
    // loadClassicPack and never closes it.
    std::fclose(stream);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(rect.x, 106);
    EXPECT_EQ(rect.y, 0);
    EXPECT_EQ(rect.w, 300);
    EXPECT_EQ(rect.h, 200);
    // 300 x 200 at four times the size; the same solid colour everywhere means every pixel is
    // compared, edges included.
    EXPECT_EQ(readTexture(colour), std::vector<uint32_t>(1200 * 800, red));
    EXPECT_EQ(readTexture(gray), std::vector<uint32_t>(1200 * 800, grayPixel(red)));
}
