#include <set>
#include <utility>
#include <vector>

#include "frontend/draw.h"
#include "frontend/sky.h"
#include "frontend/starfield.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace {

// An independent reading of the star generator, anchored by the three known stars below.
struct Star {
    int32_t x, y, width;
};

Star starAt(int32_t index, int32_t clock) {
    uint32_t s = 22;
    for (int32_t i = 0; i <= index; i++) s = s * 1664525u + 1013904223u;
    int32_t y = static_cast<int32_t>(((s & 2047u) + static_cast<uint32_t>(clock / ((index & 3) + 1))) % 384u);
    return {static_cast<int32_t>((s >> 19) & 511u), y, index % 19 == 0 ? 2 : 1};
}

using StarsTest = RendererTest;

// With the classic art the frame is cleared to the deep-blue sky, turned gray with the screen.
TEST_F(StarsTest, ClassicFrameClearsToTheSky) {
    a.game.scene = SceneHall;
    for (bool gray : {false, true}) {
        a.settings.grayscale = gray;
        draw();
        Rgb expected = gray ? Rgb{13, 13, 13} : Rgb{SkyRed, SkyGreen, SkyBlue};
        EXPECT_EQ(pixelAt(0, 383), expected) << gray;
        EXPECT_EQ(pixelAt(511, 0), expected) << gray;
    }
}

TEST_F(StarsTest, FirstStarsSitWhereTheGeneratorPutsThemAtClockZero) {
    struct Case {
        int32_t index, x, y, width;
    };
    const Case cases[] = {{0, 467, 125, 2}, {1, 197, 56, 1}, {2, 66, 55, 1}};
    drawStars(0);
    for (const Case& c : cases) {
        Star star = starAt(c.index, 0);
        EXPECT_EQ(star.x, c.x);
        EXPECT_EQ(star.y, c.y);
        EXPECT_TRUE(lit(c.x, c.y)) << "star " << c.index;
        EXPECT_EQ(lit(c.x + 1, c.y), c.width == 2) << "star " << c.index;
    }
}

// Seven brightness classes by index mod 7, each with its gray.
TEST_F(StarsTest, ColoursAndGraysFollowTheIndex) {
    const Rgb colours[7] = {{36, 42, 48},     {53, 62, 71},     {70, 82, 94},    {87, 102, 117},
                            {105, 122, 140}, {122, 142, 163}, {139, 162, 186}};
    const uint8_t grays[7] = {40, 60, 79, 99, 118, 138, 157};
    for (bool gray : {false, true}) {
        a.settings.grayscale = gray;
        drawStars(0);
        for (int32_t i = 0; i < 7; i++) {
            Star star = starAt(i, 0);
            Rgb expected = gray ? Rgb{grays[i], grays[i], grays[i]} : colours[i];
            EXPECT_EQ(pixelAt(star.x, star.y), expected) << "star " << i << (gray ? " gray" : "");
        }
    }
}

// Every pixel that is lit belongs to one of the 125 stars, and every star is lit: no star
// is missing and none is drawn twice elsewhere.
TEST_F(StarsTest, PlainFieldIsExactlyTheHundredAndTwentyFiveStars) {
    for (int32_t clock : {0, 1000}) {
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        drawStars(clock);
        std::set<std::pair<int32_t, int32_t>> expected;
        for (int32_t i = 0; i < 125; i++) {
            Star star = starAt(i, clock);
            for (int32_t dx = 0; dx < star.width; dx++) expected.insert({star.x + dx, star.y});
        }
        std::vector<Rgb> pixels = readFrame();
        size_t litCount = 0;
        for (int32_t y = 0; y < 384; y++)
            for (int32_t x = 0; x < 512; x++)
                if (!(pixels[y * 512 + x] == Rgb{0, 0, 0})) {
                    litCount++;
                    EXPECT_TRUE(expected.count({x, y})) << "stray pixel at " << x << "," << y;
                }
        EXPECT_EQ(litCount, expected.size()) << "clock " << clock;
    }
}

// Star 0 at clock 0: depth 125/104, ray (211, -67) from the centre.
TEST_F(StarsTest, StreakRunsFromEightyFivePercentToFullDepth) {
    for (bool gray : {false, true}) {
        a.settings.grayscale = gray;
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        drawStreaks(0);
        Rgb expected = gray ? Rgb{51, 51, 51} : Rgb{48, 48, 80};
        EXPECT_EQ(pixelAt(471, 123), expected);
        EXPECT_EQ(pixelAt(509, 111), expected);
        EXPECT_FALSE(lit(510, 111));
        EXPECT_FALSE(lit(470, 124));
    }
}

// Every streak's outer end that falls on the screen is drawn.
TEST_F(StarsTest, EveryStreakReachesItsOuterEnd) {
    drawStreaks(0);
    uint32_t s = 22;
    for (int32_t i = 0; i < 125; i++) {
        s = s * 1664525u + 1013904223u;
        float z = static_cast<float>((s & 255u) % 160u) / 104.0f;
        Star star = starAt(i, 0);
        int32_t x = static_cast<int32_t>(static_cast<float>(star.x - 256) * z + 256.0f);
        int32_t y = static_cast<int32_t>(static_cast<float>(star.y - 192) * z + 192.0f);
        bool onScreen = x >= 0 && x < 512 && y >= 0 && y < 384;
        if (onScreen) {
            EXPECT_TRUE(lit(x, y)) << "streak " << i << " ends at " << x << "," << y;
        }
    }
}

// The star clock: the scene timer on menus, the play clock in play; star 0 falls one pixel per tick.
TEST_F(StarsTest, ClockFollowsTheScene) {
    struct Case {
        int32_t scene, timer, playClock, starY;
    };
    const Case cases[] = {
        {SceneTitle, 0, 40, 125}, {SceneTitle, 1, 40, 126},  {ScenePause, 0, 3, 128},
        {ScenePause, 90, 3, 128}, {ScenePlay, 7, 5, 130},    {SceneWaveIntro, 50, 5, 130},
        {SceneGameOver, 0, 50, 125}, {SceneHall, 300, 0, 425 % 384},
    };
    const Rgb sky = {SkyRed, SkyGreen, SkyBlue};
    for (const Case& c : cases) {
        a.game.scene = c.scene;
        a.game.timer = c.timer;
        a.game.playClock = c.playClock;
        draw();
        EXPECT_EQ(pixelAt(467, c.starY), (Rgb{36, 42, 48})) << "scene " << c.scene << " timer " << c.timer;
        EXPECT_EQ(pixelAt(467, c.starY - 1), sky) << "scene " << c.scene << " timer " << c.timer;
    }
}

}  // namespace
