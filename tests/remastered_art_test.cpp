// What the remastered pack of this build shows, read straight from its bytes: silhouettes that
// stand off the sky, animations that move, bright enemy fire and an opaque backdrop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include <zlib.h>

struct Picture {
    int width, height;         // in pixels
    std::vector<uint8_t> rgba; // R, G, B, A per pixel
};

struct Remastered {
    std::map<int, Picture> sprites; // by sprite id
    Picture title, hall, backdrop;
};

static bool readExactly(gzFile in, void* to, unsigned size) {
    return gzread(in, to, size) == int(size);
}

static int readNumber(gzFile in, int bytes) {
    uint8_t b[2] = {0, 0};
    if (!readExactly(in, b, unsigned(bytes))) return -1;
    return bytes == 1 ? b[0] : b[0] | b[1] << 8;
}

static bool readPicture(gzFile in, Picture* picture) {
    int width = readNumber(in, 2), height = readNumber(in, 2), scale = readNumber(in, 1);
    if (width <= 0 || height <= 0 || scale <= 0) return false;
    picture->width = width * scale;
    picture->height = height * scale;
    picture->rgba.resize(size_t(picture->width) * size_t(picture->height) * 4);
    return readExactly(in, picture->rgba.data(), unsigned(picture->rgba.size()));
}

// The sprites and pictures of the pack (the glyphs that follow are not looked at).
static bool readRemastered(const std::string& path, Remastered* out) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) return false;
    char magic[4];
    bool ok = readExactly(in, magic, 4) && std::string(magic, 4) == "CT02";
    int count = ok ? readNumber(in, 2) : -1;
    for (int i = 0; ok && i < count; i++) {
        int id = readNumber(in, 2), size = readNumber(in, 1);
        Picture& sprite = out->sprites[id];
        sprite.width = sprite.height = size * 8;
        sprite.rgba.resize(size_t(size) * size * 64 * 4);
        ok = size > 0 && readExactly(in, sprite.rgba.data(), unsigned(sprite.rgba.size()));
    }
    ok = ok && count > 0 && readPicture(in, &out->title) && readPicture(in, &out->hall) && readPicture(in, &out->backdrop);
    gzclose(in);
    return ok;
}

static int gray(const uint8_t* p) {
    return (30 * p[0] + 59 * p[1] + 11 * p[2]) / 100;
}

class RemasteredArt : public testing::Test {
protected:
    static Remastered art;
    static void SetUpTestSuite() {
        ASSERT_TRUE(readRemastered(std::string(std::getenv("MAGPIE_BUILD_DIR")) + "/cartoon.dat.gz", &art));
    }
};

Remastered RemasteredArt::art;

// The sky of play is the backdrop, seen on average. A mostly opaque pixel that close to it
// vanishes in play: dark feathers are drawn in a lighter blue-gray, with a light rim.
TEST_F(RemasteredArt, NoSpriteColourMeltsIntoTheSky) {
    long sum[3] = {0, 0, 0};
    const std::vector<uint8_t>& sky = art.backdrop.rgba;
    ASSERT_FALSE(sky.empty());
    for (size_t i = 0; i < sky.size(); i += 4)
        for (int c = 0; c < 3; c++) sum[c] += sky[i + size_t(c)];
    long pixels = long(sky.size() / 4);
    int mean[3] = {int(sum[0] / pixels), int(sum[1] / pixels), int(sum[2] / pixels)};
    for (const auto& [id, sprite] : art.sprites) {
        int close = 0;
        for (size_t i = 0; i < sprite.rgba.size(); i += 4) {
            const uint8_t* p = &sprite.rgba[i];
            int dr = p[0] - mean[0], dg = p[1] - mean[1], db = p[2] - mean[2];
            if (p[3] >= 128 && dr * dr + dg * dg + db * db < 40 * 40) close++;
        }
        EXPECT_EQ(close, 0) << "sprite " << id;
    }
}

// Each enemy design's frames, from the first to the last id; every step of the animation must
// change a part of the sprite a player notices.
TEST_F(RemasteredArt, EveryEnemyFrameMovesVisibly) {
    const int designs[][2] = {{1000, 1002}, {1003, 1005}, {1006, 1008}, {1009, 1011}, {1012, 1014},
                              {1015, 1017}, {1018, 1020}, {1021, 1023}, {1024, 1028}, {1029, 1031},
                              {1032, 1034}, {1035, 1037}, {1038, 1040}};
    for (const auto& design : designs)
        for (int id = design[0]; id < design[1]; id++) {
            ASSERT_TRUE(art.sprites.count(id) && art.sprites.count(id + 1)) << "sprite " << id;
            const std::vector<uint8_t>& a = art.sprites[id].rgba;
            const std::vector<uint8_t>& b = art.sprites[id + 1].rgba;
            size_t changed = 0;
            for (size_t i = 0; i < a.size(); i += 4) {
                int most = 0;
                for (int c = 0; c < 4; c++) most = std::max(most, std::abs(a[i + c] - b[i + c]));
                changed += most > 48;
            }
            EXPECT_GT(changed * 100, a.size() / 4 * 2) << "frames " << id << " and " << id + 1 << " look alike";
        }
}

// Enemy fire (2000) is among the brightest things even in grayscale, as bright as the white
// stars at its core and still light gray at its hot rim.
TEST_F(RemasteredArt, EnemyFireStaysBrightInGray) {
    ASSERT_TRUE(art.sprites.count(2000));
    const Picture& fire = art.sprites[2000];
    long sum = 0, weight = 0;
    int core = 0;
    for (size_t i = 0; i < fire.rgba.size(); i += 4) {
        sum += long(gray(&fire.rgba[i])) * fire.rgba[i + 3];
        weight += fire.rgba[i + 3];
        core = std::max(core, fire.rgba[i + 3] == 255 ? gray(&fire.rgba[i]) : 0);
    }
    ASSERT_GT(weight, 0);
    EXPECT_EQ(core, 255);
    EXPECT_GT(double(sum) / double(weight), 200);
}

// The backdrop covers the whole screen: nothing of the clear colour may show through it.
TEST_F(RemasteredArt, BackdropIsOpaqueEverywhere) {
    ASSERT_EQ(art.backdrop.width, 1024);
    ASSERT_EQ(art.backdrop.height, 768);
    size_t seeThrough = 0;
    for (size_t i = 3; i < art.backdrop.rgba.size(); i += 4) seeThrough += art.backdrop.rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0u);
}
