#include <algorithm>
#include <vector>

#include "frontend/draw.h"
#include "frontend/sky.h"
#include "frontend/starfield.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace {

// The first seven stars at clock 0, one of each brightness; every 19th star, the first among them,
// is two pixels wide.
struct Star {
    int32_t x, y, width;
};
const Star firstStars[7] = {{467, 125, 2}, {197, 56, 1}, {66, 55, 1}, {366, 42, 1},
                            {379, 129, 1}, {73, 236, 1}, {115, 347, 1}};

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
    drawStars(0);
    for (int32_t i = 0; i < 7; i++) {
        const Star& star = firstStars[i];
        EXPECT_TRUE(lit(star.x, star.y)) << "star " << i;
        EXPECT_EQ(lit(star.x + 1, star.y), star.width == 2) << "star " << i;
        EXPECT_FALSE(lit(star.x - 1, star.y)) << "star " << i;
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
            Rgb expected = gray ? Rgb{grays[i], grays[i], grays[i]} : colours[i];
            EXPECT_EQ(pixelAt(firstStars[i].x, firstStars[i].y), expected) << "star " << i << (gray ? " gray" : "");
        }
    }
}

// The four layers fall 1, 1/2, 1/3 and 1/4 pixel a tick (stars 0 to 3 are one of each) and wrap
// at the bottom to the top.
TEST_F(StarsTest, LayersFallAtTheirOwnSpeedsAndWrap) {
    const struct {
        int32_t star, clock, y;
    } cases[] = {
        {0, 1, 126},  {0, 258, 383}, {0, 259, 0},  {1, 1, 56},  {1, 2, 57},   {1, 600, 356},
        {2, 2, 55},   {2, 3, 56},    {2, 1000, 4},  {3, 3, 42}, {3, 4, 43},   {3, 1400, 8},
    };
    for (const auto& c : cases) {
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        drawStars(c.clock);
        const Star& star = firstStars[c.star];
        EXPECT_TRUE(lit(star.x, c.y)) << "star " << c.star << " clock " << c.clock;
        EXPECT_FALSE(lit(star.x, c.y == 0 ? 383 : c.y - 1)) << "star " << c.star << " clock " << c.clock;
    }
}

// The 125 stars, seven of them two pixels wide, none overlapping at these clocks: every lit pixel
// is one of them, in a star colour, and none is missing or drawn twice elsewhere.
TEST_F(StarsTest, PlainFieldIsExactlyTheHundredAndTwentyFiveStars) {
    const Rgb colours[7] = {{36, 42, 48},     {53, 62, 71},     {70, 82, 94},    {87, 102, 117},
                            {105, 122, 140}, {122, 142, 163}, {139, 162, 186}};
    for (int32_t clock : {0, 1000}) {
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
        drawStars(clock);
        std::vector<Rgb> pixels = readFrame();
        size_t litCount = 0;
        for (int32_t y = 0; y < 384; y++)
            for (int32_t x = 0; x < 512; x++) {
                const Rgb& pixel = pixels[y * 512 + x];
                if (pixel == Rgb{0, 0, 0}) continue;
                litCount++;
                EXPECT_NE(std::find(colours, colours + 7, pixel), colours + 7) << "stray pixel at " << x << "," << y;
            }
        EXPECT_EQ(litCount, 125u + 7u) << "clock " << clock;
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

// The outer ends of the first streaks at clock 0, near the centre and at the edge: each is drawn.
TEST_F(StarsTest, EveryStreakReachesItsOuterEnd) {
    drawStreaks(0);
    const struct {
        int32_t streak, x, y;
    } ends[] = {
        {0, 509, 111}, {1, 242, 160}, {2, 213, 161}, {3, 266, 177}, {4, 257, 191},  {5, 65, 237},
        {6, 176, 279}, {7, 395, 267}, {8, 199, 148}, {9, 269, 103}, {11, 510, 127}, {27, 403, 344},
    };
    for (const auto& end : ends) EXPECT_TRUE(lit(end.x, end.y)) << "streak " << end.streak;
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
