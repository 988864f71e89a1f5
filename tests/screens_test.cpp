#include <cstdlib>
#include <cstring>
#include <string>

#include "frontend/draw.h"
#include "frontend/hall_screen.h"
#include "frontend/hud.h"
#include "frontend/play_screen.h"
#include "frontend/prefs_screen.h"
#include "frontend/sprite.h"
#include "frontend/title_screen.h"
#include "support/fixture.h"
#include "support/screen.h"
#include "text/catalog.h"
#include "text/font.h"

namespace {

const Rgb classicPanel = {50, 25, 60};
const Rgb white = {255, 255, 255};

// Every test draws with a fixed-pitch block font: each character is a solid cell 6 x 12.
class ScreensTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        installBlockFont(6, 12);
        a.activeLanguage = LanguageEnglish;
        a.rebinding = -1;
    }
    void clear() {
        SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
        SDL_RenderClear(a.renderer);
    }
    // Length of the run of one colour starting at (x, y).
    int32_t runOf(int32_t x, int32_t y, Rgb colour) {
        int32_t n = 0;
        while (x + n < 512 && pixelAt(x + n, y) == colour) n++;
        return n;
    }
    // True when some pixel of the row y, between x0 and x1, has the colour.
    bool rowHas(int32_t y, int32_t x0, int32_t x1, Rgb colour) {
        for (int32_t x = x0; x <= x1; x++)
            if (pixelAt(x, y) == colour) return true;
        return false;
    }
};

// The bar grows by 116 pixels over heat 0..40 inside a 118-pixel background.
TEST_F(ScreensTest, HeatGauge) {
    struct Case {
        int32_t heat;
        bool overheated, gray;
        int32_t barEnd; // first x after the bar
        Rgb bar, background;
    };
    const Rgb bg = {49, 40, 65}, gbg = {45, 45, 45};
    const Case cases[] = {
        {0, false, false, 127, {}, bg},
        {5, false, false, 141, {250, 178, 60}, bg},
        {40, false, false, 243, {250, 178, 60}, bg},
        {40, true, false, 243, {255, 62, 60}, bg},
        {40, false, true, 243, {186, 186, 186}, gbg},
        {40, true, true, 243, {119, 119, 119}, gbg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heat " << c.heat << " overheated " << c.overheated << " gray " << c.gray);
        a.game.heat = c.heat;
        a.game.overheated = c.overheated;
        a.settings.grayscale = c.gray;
        clear();
        drawHud();
        EXPECT_EQ(pixelAt(126, 369), c.background);
        if (c.barEnd > 127) {
            EXPECT_EQ(pixelAt(c.barEnd - 1, 372), c.bar);
        }
        EXPECT_EQ(pixelAt(c.barEnd, 372), c.background);
        EXPECT_EQ(pixelAt(243, 369), c.background);
        EXPECT_FALSE(lit(244, 372));
    }
}

TEST_F(ScreensTest, HudLinesInEnglish) {
    struct Case {
        int32_t score, lives;
        const char* scoreLine;
        const char* livesLine;
    };
    const Case cases[] = {{1234, 3, "SCORE 001234", "LIVES 3"}, {9999999, 12, "SCORE 9999999", "LIVES 12"}};
    for (const Case& c : cases) {
        a.game.score = c.score;
        a.game.lives = c.lives;
        clear();
        drawHud();
        int32_t scoreWidth = 6 * static_cast<int32_t>(strlen(c.scoreLine));
        int32_t livesWidth = 6 * static_cast<int32_t>(strlen(c.livesLine));
        EXPECT_EQ(runOf(13, 9, white), scoreWidth) << c.scoreLine;
        EXPECT_EQ(runOf(499 - livesWidth, 9, white), livesWidth) << c.livesLine;
        // The white ends at x 499, where the dark outline that keeps the line readable begins.
        EXPECT_EQ(pixelAt(499, 9), (Rgb{6, 8, 20}));
        EXPECT_EQ(pixelAt(12, 9), (Rgb{6, 8, 20}));
    }
}

// Classic English shows the picture alone (its heading is painted in); another language gets a
// box with its own heading; the remastered picture always gets the heading.
TEST_F(ScreensTest, HallTitleByArtAndLanguage) {
    struct Case {
        bool remastered;
        int32_t language;
        bool picture, box, heading;
    };
    const Case cases[] = {
        {false, LanguageEnglish, true, false, false},
        {false, LanguageFrench, false, true, true},
        {true, LanguageEnglish, true, false, true},
        {true, LanguageFrench, true, false, true},
    };
    const Rgb pictureColour = {1, 2, 3}, headingColour = {255, 225, 147};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "remastered " << c.remastered << " language " << c.language);
        a.backdrop[0] = c.remastered ? solidTexture(1, 1, {0, 0, 0}) : nullptr;
        a.pictures[0][1] = solidTexture(4, 4, pictureColour);
        a.pictureRects[1] = {0, 300, 20, 10};
        a.activeLanguage = c.language;
        clear();
        drawHall();
        // The screen places the picture at its own height and leaves the record as it was.
        EXPECT_EQ(a.pictureRects[1].y, 300);
        EXPECT_EQ(pixelAt(0, 15) == pictureColour, c.picture);
        EXPECT_NE(pixelAt(0, 300), pictureColour);
        EXPECT_EQ(pixelAt(70, 24) == classicPanel && pixelAt(441, 83) == classicPanel, c.box);
        EXPECT_NE(pixelAt(442, 84), classicPanel);
        EXPECT_EQ(rowHas(40, 0, 511, headingColour), c.heading);
    }
}

// A heading 297 pixels wide at scale 3 drops to scale 2, lower down.
TEST_F(ScreensTest, HallHeadingScale) {
    installBlockFont(1, 4);
    struct Case {
        int32_t length, top, bottom;
    };
    const Case cases[] = {{98, 36, 47}, {99, 42, 49}};
    for (const Case& c : cases) {
        clear();
        hallHeading(std::string(c.length, 'A').c_str());
        EXPECT_FALSE(lit(256, c.top - 1)) << c.length;
        EXPECT_TRUE(lit(256, c.top)) << c.length;
        EXPECT_TRUE(lit(256, c.bottom)) << c.length;
        EXPECT_FALSE(lit(256, c.bottom + 1)) << c.length;
    }
}

TEST_F(ScreensTest, HallRowsShowScoresOrDashes) {
    a.settings.hallOfFame[0] = {4200, 7, "ANNA"};
    clear();
    drawHall();
    const Rgb row = {225, 230, 255};
    EXPECT_EQ(runOf(86, 133, row), 12);  // "01"
    EXPECT_EQ(runOf(116, 133, row), 24); // "ANNA"
    EXPECT_EQ(runOf(236, 133, row), 6 * static_cast<int32_t>(strlen("004200  WAVE 7")));
    EXPECT_EQ(runOf(86, 152, row), 12);  // "02"
    EXPECT_EQ(runOf(116, 152, row), 18); // "---"
    EXPECT_FALSE(lit(236, 152));
    EXPECT_EQ(runOf(86, 133 + 19 * 9, row), 12); // "10"
}

// The hall's box names why the replay chosen cannot be watched, each kind in its own words (in
// French, where no two of them are as long), under the line that closes it; none shows without one.
TEST_F(ScreensTest, HallBoxSaysWhyAReplayCannotBeWatched) {
    const struct {
        ReplayFault fault;
        int32_t row;
    } cases[] = {{ReplayMissing, MsgNoReplayKept},       {ReplayUnreadable, MsgReplayUnreadable},
                 {ReplayEmpty, MsgReplayEmpty},          {ReplayDamaged, MsgReplayDamaged},
                 {ReplayOtherRules, MsgReplayOtherVersion}};
    const Rgb gold = {255, 230, 119}, lavender = {173, 174, 231};
    a.activeLanguage = LanguageFrench;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        a.replays.hallRefusal = c.fault;
        clear();
        drawHall();
        int32_t width = textWidth(message(LanguageFrench, c.row), 1);
        EXPECT_EQ(pixelAt(63, 158), classicPanel);
        EXPECT_EQ(runOf((512 - width) / 2, 177, gold), width);
        EXPECT_TRUE(rowHas(197, 63, 448, lavender));
    }
    a.replays.hallRefusal = ReplayOk;
    clear();
    drawHall();
    EXPECT_NE(pixelAt(63, 158), classicPanel);
}

TEST_F(ScreensTest, SpritesAreCentredAtTheirLogicalSize) {
    for (int32_t resolution : {16, 64, 128}) {
        installSprite(3000, 16, resolution, {10, 200, 30});
        clear();
        drawSprite(3000, 100.0f, 50.0f);
        EXPECT_EQ(pixelAt(92, 42), (Rgb{10, 200, 30})) << resolution;
        EXPECT_EQ(pixelAt(107, 57), (Rgb{10, 200, 30})) << resolution;
        EXPECT_FALSE(lit(91, 50)) << resolution;
        EXPECT_FALSE(lit(108, 50)) << resolution;
        EXPECT_FALSE(lit(100, 41)) << resolution;
        EXPECT_FALSE(lit(100, 58)) << resolution;
    }
    a.settings.grayscale = true;
    clear();
    drawSprite(3000, 100.0f, 50.0f);
    EXPECT_EQ(pixelAt(100, 50), (Rgb{90, 90, 90}));
}

// Later items cover earlier ones: enemies, then shots slot by slot (laser before enemy shot),
// then explosions in slot order, then the ship.
TEST_F(ScreensTest, PlayFieldOrderAndExplosionFrames) {
    const Rgb enemy = {1, 1, 1}, laser = {2, 2, 2}, enemyShot = {3, 3, 3};
    installSprite(7, 16, 16, enemy);
    installSprite(3000, 8, 8, laser);
    installSprite(2000, 8, 8, enemyShot);
    for (int32_t frame = 0; frame < 8; frame++) installSprite(4000 + frame, 16, 16, {40, 0, static_cast<uint8_t>(frame)});
    struct Case {
        const char* what;
        int32_t laserSlot, enemyShotSlot, timer0, timer1;
        bool big0;
        Rgb top;
    };
    const Case cases[] = {
        {"shot over enemy", 0, -1, 0, 0, false, laser},
        {"same slot: enemy shot over laser", 0, 0, 0, 0, false, enemyShot},
        {"later slot: laser over enemy shot", 1, 0, 0, 0, false, laser},
        {"explosion frame 0 at 24 ticks", 0, 0, 24, 0, false, {40, 0, 0}},
        {"frame 0 until 19", -1, -1, 19, 0, false, {40, 0, 0}},
        {"frame 1 from 18", -1, -1, 18, 0, false, {40, 0, 1}},
        {"frame 2 at 7", -1, -1, 7, 0, false, {40, 0, 2}},
        {"frame 3 at 1", -1, -1, 1, 0, false, {40, 0, 3}},
        {"big explosion", -1, -1, 24, 0, true, {40, 0, 4}},
        {"later explosion slot on top", -1, -1, 24, 1, false, {40, 0, 3}},
    };
    for (const Case& c : cases) {
        a.game = {};
        a.game.scene = ScenePlay;
        a.game.shipX = 400;
        a.game.enemies[0] = {};
        a.game.enemies[0].x = a.game.enemies[0].y = 200;
        a.game.enemies[0].sprite = 7;
        a.game.enemies[0].alive = true;
        if (c.laserSlot >= 0) a.game.shots[c.laserSlot] = {200, 200, 0, -5, 1};
        if (c.enemyShotSlot >= 0) a.game.enemyShots[c.enemyShotSlot] = {200, 200, 0, 5, 1};
        if (c.timer0) a.game.explosions[0] = {200, 200, c.timer0, c.big0, {}};
        if (c.timer1) a.game.explosions[1] = {200, 200, c.timer1, false, {}};
        clear();
        drawPlay();
        EXPECT_EQ(pixelAt(200, 200), c.top) << c.what;
    }
}

// An explosion is drawn larger than its frame, centred on what burst, and swells from its first
// tick to its last: two to three times the frame for an enemy, three and a half to five for the ship.
TEST_F(ScreensTest, ExplosionsOutgrowWhatBurst) {
    for (int32_t frame = 0; frame < 8; frame++) installSprite(4000 + frame, 16, 16, {200, 40, 40});
    struct Case {
        bool big;
        int32_t timer, span;
    };
    const Case cases[] = {{false, 24, 32}, {false, 1, 48}, {true, 24, 56}, {true, 1, 80}};
    for (const Case& c : cases) {
        a.game = {};
        a.game.scene = ScenePlay;
        a.game.explosions[0] = {200, 200, c.timer, c.big, {}};
        clear();
        drawPlay();
        int32_t half = c.span / 2;
        EXPECT_TRUE(lit(200 - half + 1, 200) && lit(200 + half - 2, 200)) << c.big << " " << c.timer;
        EXPECT_FALSE(lit(200 - half - 2, 200) || lit(200 + half + 1, 200)) << c.big << " " << c.timer;
    }
}

// FEWER FLASHES: the ship's loss flashes no part of the screen away from the wreck, and a white burst
// keeps its span but comes out the fire's orange.
TEST_F(ScreensTest, FewerFlashesKeepTheBurstButNotItsWhiteOrTheFlash) {
    for (int32_t frame = 0; frame < 8; frame++) installSprite(4000 + frame, 16, 16, white);
    for (bool fewer : {false, true}) {
        a.options.fewerFlashes = fewer;
        a.game = {};
        a.game.scene = SceneShipLost;
        a.game.shipX = 256;
        clear();
        drawPlay();
        EXPECT_EQ(lit(20, 100), !fewer) << "the flash, fewer " << fewer;
        a.game.scene = ScenePlay;
        a.game.explosions[0] = {200, 200, 24, false, {}};
        clear();
        drawPlay();
        EXPECT_EQ(pixelAt(200, 200), fewer ? (Rgb{255, 140, 70}) : white);
        EXPECT_TRUE(lit(185, 200) && lit(214, 200)) << fewer;
        EXPECT_FALSE(lit(182, 200) || lit(217, 200)) << fewer;
    }
}

// The lost ship's pieces fly clear of where it stood while the wait runs, and are gone by its end.
TEST_F(ScreensTest, WreckFliesApartThroughTheWait) {
    const Rgb hull = {9, 99, 9};
    installSprite(502, 16, 48, hull);
    a.settings.shipModel = 2;
    struct Case {
        int32_t timer;
        bool outside;
    };
    const Case cases[] = {{60, true}, {179, false}};
    for (const Case& c : cases) {
        a.game = {};
        a.game.scene = SceneShipLost;
        a.game.timer = c.timer;
        a.game.shipX = 256;
        clear();
        drawPlay();
        int32_t far = 0;
        for (int32_t y = 300; y < 384; y++)
            for (int32_t x = 180; x < 332; x++)
                if ((std::abs(x - 256) > 16 || std::abs(y - 352) > 16) && pixelAt(x, y) == hull) far++;
        EXPECT_EQ(far > 0, c.outside) << "tick " << c.timer;
    }
}

TEST_F(ScreensTest, ShipOnlyWhileItIsInPlay) {
    installSprite(502, 16, 16, {9, 9, 99});
    a.settings.shipModel = 2;
    struct Case {
        int32_t scene;
        bool ship;
    };
    const Case cases[] = {{SceneWaveIntro, true}, {ScenePlay, true},      {ScenePause, true},
                          {SceneShipLost, false}, {SceneGameOver, false}, {SceneNameEntry, false}};
    for (const Case& c : cases) {
        a.game.scene = c.scene;
        a.game.shipX = 300;
        clear();
        drawPlay();
        EXPECT_EQ(pixelAt(300, 352) == (Rgb{9, 9, 99}), c.ship) << "scene " << c.scene;
    }
}

// Which scenes get the message box, and its lines.
TEST_F(ScreensTest, MessageBoxes) {
    struct Case {
        int32_t scene;
        bool extraShip, box;
        int32_t lineY;
        Rgb colour;
    };
    const Case cases[] = {
        {SceneWaveIntro, false, true, 177, {255, 230, 119}},
        {SceneWaveIntro, true, true, 197, {255, 152, 96}},
        {ScenePause, false, true, 186, {255, 230, 119}},
        {SceneGameOver, false, true, 183, {255, 94, 72}},
        {SceneNameEntry, false, true, 207, {173, 174, 231}},
        {ScenePlay, false, false, 177, {255, 230, 119}},
        {SceneShipLost, false, false, 177, {255, 230, 119}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " extra ship " << c.extraShip);
        a.game.scene = c.scene;
        a.game.wave = 3;
        a.game.extraShip = c.extraShip;
        clear();
        drawPlay();
        EXPECT_EQ(pixelAt(63, 158) == classicPanel, c.box);
        EXPECT_EQ(rowHas(c.lineY, 63, 448, c.colour), c.box);
    }
    a.game.scene = SceneWaveIntro;
    a.game.extraShip = false;
    clear();
    drawPlay();
    EXPECT_FALSE(rowHas(197, 63, 448, {255, 152, 96}));
}

// With nothing typed the name line is a lone cursor, centred.
TEST_F(ScreensTest, EmptyNameShowsCentredCursor) {
    a.game.scene = SceneNameEntry;
    clear();
    drawPlay();
    EXPECT_EQ(runOf(253, 188, white), 6);
    EXPECT_NE(pixelAt(252, 188), white);
}

TEST_F(ScreensTest, TitleHighlightFollowsCursor) {
    a.menuCursor = 3;
    clear();
    drawTitle();
    EXPECT_EQ(pixelAt(157, 213 + 23 * 3), classicPanel);
    EXPECT_NE(pixelAt(157, 213 + 23 * 2), classicPanel);
    EXPECT_EQ(pixelAt(256, 216 + 23 * 3), (Rgb{255, 223, 100}));
    EXPECT_EQ(pixelAt(256, 216 + 23 * 2), white);
}

// The value column of a preferences row: its text's width in the value colour.
TEST_F(ScreensTest, PreferenceValues) {
    struct Case {
        const char* what;
        int32_t language, rebinding, setting;
        bool confirm;
        int32_t row;
        const char* expected;
    };
    const Case cases[] = {
        {"capturing fire", LanguageEnglish, 2, 0, false, 6, message(LanguageEnglish, 24)},
        {"fire key name", LanguageEnglish, -1, 0, false, 6, keyName(LanguageEnglish, 44)},
        {"clear not armed", LanguageEnglish, -1, 0, false, 8, ""},
        {"clear armed", LanguageFrench, -1, 0, true, 8, message(LanguageFrench, 28)},
        {"system language", LanguageFrench, -1, 0, false, 7, message(LanguageFrench, 26)},
        {"fixed language", LanguageFrench, -1, LanguageSpanish, false, 7, languageName(LanguageSpanish)},
    };
    for (const Case& c : cases) {
        a.activeLanguage = c.language;
        a.rebinding = c.rebinding;
        a.confirmClear = c.confirm;
        a.settings.language = c.setting;
        a.settings.bindings[BindFire] = 44;
        a.menuCursor = c.row;
        clear();
        drawPrefs();
        int32_t y = 65 + 24 * c.row;
        EXPECT_EQ(runOf(300, y, {255, 220, 112}), textWidth(c.expected, 1)) << c.what;
        EXPECT_EQ(pixelAt(88, y - 2), classicPanel) << c.what;
    }
}

// The whole frame: a scene past the last one still draws the play field (here the HUD's gauge).
TEST_F(ScreensTest, UnknownLaterSceneDrawsThePlayField) {
    a.game.scene = Scenes;
    draw();
    EXPECT_EQ(pixelAt(126, 369), (Rgb{49, 40, 65}));
    EXPECT_NE(pixelAt(63, 158), classicPanel);
}

}  // namespace
