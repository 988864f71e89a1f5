/*
 * Drives the menu screens with simulated keys, mouse moves and clicks, and checks the shared state
 * they leave: the scene, the highlighted row, the settings and the saved files. The first tests
 * pin the geometry, meaning which row a point belongs to and how lists are spaced. MenuBars then
 * draws each row and feeds the bar it finds back to mouseItem, so that drawing and hit testing
 * cannot drift apart. The Menu tests set menuCursor after changeScene, because a change of scene
 * can move the highlight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "audio/synth.h"
#include "frontend/controls_screen.h"
#include "frontend/layout.h"
#include "frontend/menu_list.h"
#include "frontend/scene_change.h"
#include "frontend/screens.h"
#include "frontend/options_screen.h"
#include "frontend/prefs_screen.h"
#include "frontend/title_screen.h"
#include "support/fixture.h"
#include "support/input.h"
#include "support/screen.h"

using Menu = InputTest;

TEST(MouseItem, BandsIncludeBothEdges) {
    // The lists' rows are laid out from their number: prefs and options measured from their first bar.
    const int32_t prefsTop = listBarY(PrefsRows), prefsStep = listRowStep(PrefsRows);
    const int32_t optionsTop = listBarY(OptionsRows), optionsStep = listRowStep(OptionsRows);
    // The ends are one past the last band. A band starts two lines above its bar and is one step
    // high, so neighbouring bands meet with no dead line between them.
    const int32_t prefsEnd = prefsTop - 2 + prefsStep * PrefsRows, optionsEnd = optionsTop - 2 + optionsStep * OptionsRows;
    const int32_t controlsEnd = listBarY(ControlsRows) - 2 + listRowStep(ControlsRows) * ControlsRows;
    // Title rows start at y 211 and step by 23: 233 is still item 0, 234 is item 1. The last band
    // runs on to 328. Across, 154 and 358 are the outermost columns that count.
    struct Case {
        int32_t scene, x, y, item;
    } cases[] = {
        {SceneTitle, 160, 211, 0},  {SceneTitle, 160, 210, -1}, {SceneTitle, 154, 233, 0},
        {SceneTitle, 153, 233, -1}, {SceneTitle, 358, 234, 1},  {SceneTitle, 359, 234, -1},
        {SceneTitle, 160, 325, 4},  {SceneTitle, 160, 326, 4},  {SceneTitle, 160, 328, 4},
        {SceneTitle, 160, 329, -1}, {ScenePrefs, 87, prefsTop - 2, 0}, {ScenePrefs, 86, prefsTop - 2, -1},
        {ScenePrefs, 425, prefsTop - 3 + prefsStep, 0}, {ScenePrefs, 425, prefsTop - 2 + prefsStep, 1},
        {ScenePrefs, 426, prefsTop - 2 + prefsStep, -1}, {ScenePrefs, 200, prefsEnd - 1, PrefsRows - 1},
        {ScenePrefs, 200, prefsEnd, -1}, {ScenePrefs, 200, prefsTop - 3, -1},
        {SceneOptions, 200, optionsTop - 2, 0}, {SceneOptions, 200, optionsTop - 3, -1},
        {SceneOptions, 200, optionsEnd - 1, OptionsRows - 1}, {SceneOptions, 200, optionsEnd, -1},
        {SceneControls, 200, controlsEnd - 1, ControlsRows - 1}, {SceneControls, 200, controlsEnd, -1},
        {SceneHall, 200, 250, -1},  {ScenePlay, 200, 250, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(mouseItem(c.scene, c.x, c.y), c.item) << c.scene << " " << c.x << "," << c.y;
}

// However many rows a list grows to, they fit between the heading and the footer, centred, and no
// two bars touch.
TEST(ListLayout, RowsFitForAnyNumber) {
    for (int32_t rows = 1; rows <= 14; rows++) {
        SCOPED_TRACE(rows);
        int32_t top = listBarY(rows), step = listRowStep(rows), bottom = listRowY(rows, rows - 1) + PrefsBarHeight;
        EXPECT_GE(top, ListTop);
        EXPECT_LE(bottom, ListBottom);
        // A step larger than the bar's height leaves at least one line between bars.
        EXPECT_GT(step, PrefsBarHeight);
        EXPECT_LE(step, PrefsRowStep);
        // An odd number of free lines cannot be split evenly, so the spaces above and below may
        // differ by one.
        EXPECT_LE(std::abs((top - ListTop) - (ListBottom - bottom)), 1);
    }
}

// Draws the highlighted item alone (no font, no pictures) and returns its bar: x, y, width, height
// of the pixels in the bar's colour (the classic panel's). Inside that rectangle every pixel is lit:
// the bar, or what its row draws over it (a volume's steps).
static SDL_Rect drawnBar(void (*drawScreen)(), int32_t item) {
    // The screen highlights the row in menuCursor. The frame is then cleared to black, so whatever
    // is not black was drawn by the screen.
    a.menuCursor = item;
    SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
    SDL_RenderClear(a.renderer);
    drawScreen();
    std::vector<Rgb> frame = readFrame();
    // The limits start crossed over, so the first matching pixel sets all four. If none matches,
    // right stays -1 and the width comes out negative, which the caller's check of bar.w catches.
    int32_t left = ScreenWidth, right = -1, top = ScreenHeight, bottom = -1, count = 0;
    for (int32_t y = 0; y < ScreenHeight; y++)
        for (int32_t x = 0; x < ScreenWidth; x++) {
            if (!(frame[y * ScreenWidth + x] == Rgb{50, 25, 60})) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // A second patch of the colour elsewhere would stretch the rectangle over black pixels, and
    // count would fall short of width times height.
    for (int32_t y = top; y <= bottom; y++)
        for (int32_t x = left; x <= right; x++) count += frame[y * ScreenWidth + x] != Rgb{0, 0, 0};
    SDL_Rect bar = {left, top, right - left + 1, bottom - top + 1};
    EXPECT_EQ(count, bar.w * bar.h) << "item " << item << ": the lit pixels are not one bar";
    return bar;
}

using MenuBars = RendererTest;

// Wherever a screen draws an item's bar, the mouse finds that item on every corner of it, and
// hovering the middle of it highlights that item.
TEST_F(MenuBars, EveryDrawnBarSelectsItsItem) {
    const struct {
        int32_t scene, items;
        void (*drawScreen)();
    } screens[] = {{SceneTitle, TitleItems, drawTitle},
                   {ScenePrefs, PrefsRows, drawPrefs},
                   {SceneOptions, OptionsRows, drawOptions},
                   {SceneControls, ControlsRows, drawControls}};
    for (const auto& s : screens) {
        for (int32_t item = 0; item < s.items; item++) {
            SCOPED_TRACE(::testing::Message() << "scene " << s.scene << " item " << item);
            // Set before the hover below, since moveMouse is given a position but no scene.
            changeScene(s.scene);
            SDL_Rect bar = drawnBar(s.drawScreen, item);
            ASSERT_GT(bar.w, 0);
            int32_t right = bar.x + bar.w - 1, bottom = bar.y + bar.h - 1;
            for (auto [x, y] : {std::pair{bar.x, bar.y}, {right, bar.y}, {bar.x, bottom}, {right, bottom}})
                EXPECT_EQ(mouseItem(s.scene, x, y), item) << x << "," << y;
            // Starts from another row, or the hover could pass without having moved anything. The
            // modulo sends the last row to 0.
            a.menuCursor = (item + 1) % s.items;
            moveMouse(bar.x + bar.w / 2, bar.y + bar.h / 2);
            EXPECT_EQ(a.menuCursor, item);
        }
    }
}

TEST_F(Menu, ArrowsWrapAroundAndRepeatsDoNotMove) {
    tapKey(SDL_SCANCODE_UP);
    EXPECT_EQ(a.menuCursor, TitleQuit);
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(a.menuCursor, 0);
    // One press with five repeats moves the highlight a single row, from 0 to TitlePreferences.
    pressKey(SDL_SCANCODE_DOWN);
    for (int i = 0; i < 5; i++) pressKey(SDL_SCANCODE_DOWN, 0, true);
    releaseKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(a.menuCursor, TitlePreferences);

    changeScene(ScenePrefs);
    a.menuCursor = PrefsRows - 1;
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(a.menuCursor, 0);
    tapKey(SDL_SCANCODE_UP);
    EXPECT_EQ(a.menuCursor, PrefsRows - 1);
}

TEST_F(Menu, TitleItemsLeadToTheirScreens) {
    struct Case {
        int32_t item, scene;
    } cases[] = {{TitlePreferences, ScenePrefs}, {TitleHighScores, SceneHall}, {TitleHowToPlay, SceneHelp}};
    for (const Case& c : cases) {
        changeScene(SceneTitle);
        a.menuCursor = c.item;
        tapKey(SDL_SCANCODE_KP_ENTER);
        EXPECT_EQ(a.game.scene, c.scene) << c.item;
        // The item chosen was not 0, so this shows that the new screen starts at its top. A
        // rebinding of -1 means that no key is being captured.
        EXPECT_EQ(a.menuCursor, 0);
        EXPECT_EQ(a.rebinding, -1);
    }
    changeScene(SceneTitle);
    a.menuCursor = TitleQuit;
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(a.quitRequested);
}

// Alt skips the hyperspace scene and goes straight to the wave's intro.
TEST_F(Menu, NewGameByKeyOrClickWithAndWithoutAlt) {
    struct Case {
        bool click;
        uint16_t alt;
        int32_t scene;
    } cases[] = {
        {false, 0, SceneHyperspace},       {false, KMOD_LALT, SceneWaveIntro},
        {false, KMOD_RALT, SceneWaveIntro}, {true, 0, SceneHyperspace},
        {true, KMOD_LALT, SceneWaveIntro},
    };
    for (const Case& c : cases) {
        changeScene(SceneTitle);
        if (c.click) {
            // The click is given no modifiers, so Alt goes through SDL's modifier state. It is
            // cleared afterwards, or the next case would start with Alt held. The point 200, 220
            // lies in the first row's band, 211 to 233.
            SDL_SetModState(static_cast<SDL_Keymod>(c.alt));
            clickAt(200, 220);
            SDL_SetModState(KMOD_NONE);
        } else {
            tapKey(SDL_SCANCODE_RETURN, c.alt);
        }
        EXPECT_EQ(a.game.scene, c.scene) << c.click << " " << c.alt;
        EXPECT_EQ(a.game.timer, 0);
        EXPECT_EQ(a.game.lives, 3);
        // The click that started the game neither steers nor fires in it.
        EXPECT_FALSE(a.mouseSteering);
        EXPECT_FALSE(a.firePressed);
    }
}

TEST_F(Menu, SpaceChoosesOnTheTitleOnly) {
    tapKey(SDL_SCANCODE_SPACE);
    EXPECT_EQ(a.game.scene, SceneHyperspace);

    changeScene(ScenePrefs);
    a.menuCursor = PrefsBack;
    // Space is no activation key here: the scene stays and nothing is saved.
    tapKey(SDL_SCANCODE_SPACE);
    EXPECT_EQ(a.game.scene, ScenePrefs);
    EXPECT_EQ(savedFile(), "");
}

TEST_F(Menu, ClicksOnTheTitleBandsAndOnTheBackScreens) {
    clickAt(160, 330);
    EXPECT_EQ(a.game.scene, SceneTitle);
    EXPECT_FALSE(a.quitRequested);
    clickAt(160, 326);
    EXPECT_TRUE(a.quitRequested);

    const int32_t back[][2] = {{SceneHall, SceneTitle}, {SceneHelp, SceneTitle}, {SceneAbout, ScenePrefs}};
    for (const auto& b : back) {
        changeScene(b[0]);
        // No row is needed to go back: a click in the corner will do.
        clickAt(5, 5);
        EXPECT_EQ(a.game.scene, b[1]) << b[0];
    }
}

TEST_F(Menu, PreferenceValuesCycleAndEveryActivationSaves) {
    changeScene(ScenePrefs);
    // The models run from 0 to 5: Left wraps from 0 to 5, then two Rights give 0 and 1.
    tapKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(a.settings.shipModel, 5);
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(a.settings.shipModel, 1);
    expectSaved();

    a.menuCursor = PrefsScreen;
    tapKey(SDL_SCANCODE_RIGHT);
    a.menuCursor = PrefsControl;
    tapKey(SDL_SCANCODE_LEFT);
    EXPECT_TRUE(a.settings.grayscale);
    EXPECT_FALSE(a.settings.mouseControl);
    expectSaved();

    // Left and Right do nothing on rows without a value to cycle.
    a.menuCursor = PrefsAbout;
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(a.game.scene, ScenePrefs);
    a.menuCursor = PrefsRightKey;
    tapKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(a.rebinding, -1);

    // Starting a capture saves the unchanged preferences too.
    std::remove(path("arcade.txt").c_str());
    // The file was removed first so that expectSaved cannot be met by what an earlier step wrote.
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(a.rebinding, BindRight);
    expectSaved();
}

TEST_F(Menu, LanguageCyclesThroughSystemAndTheSixLanguages) {
    changeScene(ScenePrefs);
    a.menuCursor = PrefsLanguage;
    // 0 stands for the system's language, so the cycle has seven stops and Left from 0 gives 6.
    // Return steps forward as Right does, from 6 back to 0.
    tapKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(a.settings.language, 6);
    EXPECT_EQ(a.activeLanguage, 6);
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(a.settings.language, 0);
    // While the system is followed, the language in use depends on the machine running the test,
    // so the range is checked instead of a value.
    EXPECT_GE(a.activeLanguage, 1);
    EXPECT_LE(a.activeLanguage, 6);
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(a.settings.language, 1);
    EXPECT_EQ(a.activeLanguage, 1);
    expectSaved();
}

TEST_F(Menu, ClearHighScoresArmsThenClears) {
    a.settings.hallOfFame[0] = {700, 3, "ADA"};
    changeScene(ScenePrefs);
    a.menuCursor = PrefsClear;
    // The first Return arms the row and leaves the table alone, but saves like other activations.
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(a.confirmClear);
    EXPECT_EQ(a.settings.hallOfFame[0].score, 700);
    expectSaved();

    // Disarmed by moving off the item (key or hover) and by Escape, which stays on the screen.
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_FALSE(a.confirmClear);
    tapKey(SDL_SCANCODE_UP);
    tapKey(SDL_SCANCODE_RETURN);
    moveMouse(200, 61 + 24 * 8 + 5);
    EXPECT_TRUE(a.confirmClear);
    moveMouse(200, 61 + 24 * 2);
    EXPECT_FALSE(a.confirmClear);
    a.menuCursor = PrefsClear;
    tapKey(SDL_SCANCODE_RETURN);
    // While armed, Escape is spent on disarming. It takes another one, at the end of the test, to
    // leave for the title.
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(a.confirmClear);
    EXPECT_EQ(a.game.scene, ScenePrefs);
    EXPECT_EQ(a.settings.hallOfFame[0].score, 700);

    // The Escape disarmed the row, so two Returns are needed again: one arms, the next empties the
    // table.
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(a.confirmClear);
    EXPECT_EQ(a.settings.hallOfFame[0].score, 0);
    expectSaved();

    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(a.game.scene, SceneTitle);
}

TEST_F(Menu, EscapeOnEachMenuScreen) {
    // Escape goes up one level rather than straight to the title: controls to options, options to
    // preferences.
    struct Case {
        int32_t from, to;
        bool quits;
    } cases[] = {
        {SceneTitle, SceneTitle, true},  {SceneHall, SceneTitle, false}, {SceneHelp, SceneTitle, false},
        {ScenePrefs, SceneTitle, false}, {SceneAbout, ScenePrefs, false}, {SceneOptions, ScenePrefs, false},
        {SceneControls, SceneOptions, false},
    };
    for (const Case& c : cases) {
        changeScene(c.from);
        a.menuCursor = 1;
        // Reset for each case: the title's Escape comes first and leaves it set, which would fail
        // the cases after it.
        a.quitRequested = false;
        tapKey(SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(a.game.scene, c.to) << c.from;
        EXPECT_EQ(a.quitRequested, c.quits) << c.from;
    }
}

TEST_F(Menu, HoverHighlightsButNeverActivates) {
    // 211 + 23 * 2 is 257, the top line of row 2. Off the rows, at 10, 10, the highlight stays
    // where it was.
    moveMouse(200, 211 + 23 * 2);
    EXPECT_EQ(a.menuCursor, 2);
    EXPECT_EQ(a.game.scene, SceneTitle);
    moveMouse(10, 10);
    EXPECT_EQ(a.menuCursor, 2);

    changeScene(ScenePrefs);
    a.menuCursor = PrefsFireKey;
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(a.rebinding, BindFire);
    // During a capture the pointer must not move the highlight away from the row whose key is
    // being asked for.
    moveMouse(200, 61 + 24 * 3);
    EXPECT_EQ(a.menuCursor, PrefsFireKey);
    // A click neither moves the highlight nor cancels the capture.
    clickAt(200, 61 + 24 * 10);
    EXPECT_EQ(a.game.scene, ScenePrefs);
    EXPECT_EQ(a.rebinding, BindFire);
}

TEST_F(Menu, SoundOffSilencesTheOpenDevice) {
    ASSERT_NO_FATAL_FAILURE(openTestAudio());
    // Voice 2 is given a sound by hand, so that the zeros below show it was cut off rather than
    // never begun.
    a.audio.voices[2].count = 3;
    a.audio.voices[2].remaining = 40;
    changeScene(ScenePrefs);
    a.menuCursor = 1;
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(a.settings.soundEffects);
    EXPECT_EQ(a.audio.voices[2].remaining, 0);
    EXPECT_EQ(a.audio.voices[2].count, 0);
}

// The options list: reached from the preferences' last row, every change takes effect at once, is
// heard when sound is on, and lands in options.txt while arcade.txt stays as it was.
TEST_F(Menu, OptionsApplyAtOnceAndAreSaved) {
    ASSERT_NO_FATAL_FAILURE(openTestAudio());
    changeScene(ScenePrefs);
    tapKey(SDL_SCANCODE_UP);
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(a.game.scene, SceneOptions);
    // Copied after the options are open, since activating a preferences row saves arcade.txt.
    std::string arcade = savedFile();

    // The steps build on each other, so the volumes are those left by all the steps so far. Right
    // stops at 10 and is still heard there, while Return at 10 wraps to 0.
    struct Step {
        int32_t row, key;
        int32_t music, effects; // the volumes after the key
        int32_t voice;          // the voice the change is heard on, or -1
        const char* line;       // a line options.txt then holds
    } steps[] = {
        {OptionsMusic, SDL_SCANCODE_LEFT, 9, 10, MusicVoice, "music 9\n"},
        {OptionsMusic, SDL_SCANCODE_RIGHT, 10, 10, MusicVoice, "music 10\n"},
        {OptionsMusic, SDL_SCANCODE_RIGHT, 10, 10, MusicVoice, "music 10\n"},
        {OptionsMusic, SDL_SCANCODE_RETURN, 0, 10, MusicVoice, "music 0\n"},
        {OptionsEffects, SDL_SCANCODE_LEFT, 0, 9, 0, "effects 9\n"},
        {OptionsScaling, SDL_SCANCODE_RIGHT, 0, 9, -1, "scaling fill\n"},
        {OptionsRumble, SDL_SCANCODE_RETURN, 0, 9, -1, "rumble 0\n"},
        {OptionsTouch, SDL_SCANCODE_LEFT, 0, 9, -1, "touch buttons\n"},
        // Return slows the game, Right speeds it up and stops at full speed, Left slows it.
        {OptionsSpeed, SDL_SCANCODE_RETURN, 0, 9, -1, "speed 90\n"},
        {OptionsSpeed, SDL_SCANCODE_RIGHT, 0, 9, -1, "speed 100\n"},
        {OptionsSpeed, SDL_SCANCODE_RIGHT, 0, 9, -1, "speed 100\n"},
        {OptionsSpeed, SDL_SCANCODE_LEFT, 0, 9, -1, "speed 90\n"},
        {OptionsAutoFire, SDL_SCANCODE_RIGHT, 0, 9, -1, "autofire 1\n"},
        {OptionsFewerFlashes, SDL_SCANCODE_RETURN, 0, 9, -1, "fewerflashes 1\n"},
        {OptionsOnline, SDL_SCANCODE_LEFT, 0, 9, -1, "online 1\n"},
        {OptionsOnline, SDL_SCANCODE_RETURN, 0, 9, -1, "online 0\n"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "row " << s.row << " key " << s.key);
        a.menuCursor = s.row;
        // Silenced before the key, so that a voice with notes was started by this key and not by
        // an earlier step.
        audioSilence(&a.audio);
        tapKey(s.key);
        EXPECT_EQ(a.options.musicVolume, s.music);
        EXPECT_EQ(a.options.effectsVolume, s.effects);
        // The audio state holds what is taken off, not the level: volume 9 gives a cut of 1,
        // volume 0 a cut of 10.
        EXPECT_EQ(a.audio.musicCut, 10 - s.music);
        EXPECT_EQ(a.audio.effectsCut, 10 - s.effects);
        // With s.voice at -1 no index matches, so all four voices must be silent.
        for (int32_t v = 0; v < 4; v++) EXPECT_EQ(a.audio.voices[v].count > 0, v == s.voice) << "voice " << v;
        EXPECT_NE(readBytes(path("options.txt")).find(s.line), std::string::npos);
    }
    // With sound off the new level is kept but nothing sounds.
    a.settings.soundEffects = false;
    a.menuCursor = OptionsEffects;
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(a.options.effectsVolume, 10);
    // Voice 0 is where the effects step was heard. The loop's last audioSilence emptied it, so a
    // count here could come from this key.
    EXPECT_EQ(a.audio.voices[0].count, 0);

    EXPECT_EQ(savedFile(), arcade);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(a.game.scene, ScenePrefs);
    // Going back highlights the row that opened the options, not the first one.
    EXPECT_EQ(a.menuCursor, PrefsMore);
}
