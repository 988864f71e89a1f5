/*
 * Sends simulated key presses, clicks, focus loss and SDL events through the input handling and
 * checks what they leave in the shared state record a. Tests put the scene, timer and settings in
 * place first, because the same key or click means different things by scene: it can fire, pause,
 * resume, pick a row or leave. Held keys and the fire latch are separate state: a.keys follows
 * press and release, while a.firePressed outlasts the release.
 */
#include <gtest/gtest.h>

#include "frontend/event.h"
#include "frontend/scene_change.h"
#include "support/input.h"
#include "text/language.h"

using Event = InputTest;

TEST_F(Event, HeldKeysFollowPressAndReleaseWithinRange) {
    pressKey(SDL_SCANCODE_A);
    // The third argument marks a key repeat: the key stays held, and a single release clears it
    // however many presses came before.
    pressKey(SDL_SCANCODE_A, 0, true);
    EXPECT_TRUE(a.keys[SDL_SCANCODE_A]);
    releaseKey(SDL_SCANCODE_A);
    EXPECT_FALSE(a.keys[SDL_SCANCODE_A]);
    // These codes sit at the edges of the range: 0 is ignored, 511 is the last one stored and 512
    // is one past it. Were 512 wrapped to nine bits it would land on 0, which the check of key 0
    // would catch.
    pressKey(0);
    pressKey(511);
    pressKey(512);
    EXPECT_FALSE(a.keys[0]);
    EXPECT_TRUE(a.keys[511]);
}

TEST_F(Event, FireLatchesOnlyOnFreshPressesInPlay) {
    struct Case {
        int32_t scene, scancode;
        bool repeat, latched;
    } cases[] = {
        {ScenePlay, SDL_SCANCODE_SPACE, false, true},  {ScenePlay, SDL_SCANCODE_SPACE, true, false},
        {ScenePlay, SDL_SCANCODE_Z, false, false},     {SceneWaveIntro, SDL_SCANCODE_SPACE, false, false},
        {SceneShipLost, SDL_SCANCODE_SPACE, false, false},
    };
    for (const Case& c : cases) {
        a.game.scene = c.scene;
        // The latch survives releaseKey, so it is cleared here or one case's press would count for
        // the next.
        a.firePressed = false;
        pressKey(c.scancode, 0, c.repeat);
        releaseKey(c.scancode);
        EXPECT_EQ(a.firePressed, c.latched) << c.scene << " " << c.scancode << " " << c.repeat;
    }
    // A click fires only while mouseControl is on; the same click is tried both ways.
    a.game.scene = ScenePlay;
    a.settings.mouseControl = false;
    a.firePressed = false;
    clickAt(100, 100);
    EXPECT_FALSE(a.firePressed);
    a.settings.mouseControl = true;
    clickAt(100, 100);
    EXPECT_TRUE(a.firePressed);
}

TEST_F(Event, PauseKeepsSceneAndTimerUntilResumed) {
    const int32_t pausable[] = {SceneHyperspace, SceneWaveIntro, ScenePlay};
    for (int32_t value : pausable) {
        a.game.scene = value;
        a.game.timer = 120;
        tapKey(SDL_SCANCODE_P);
        EXPECT_EQ(a.game.scene, ScenePause) << value;
        EXPECT_EQ(a.game.timer, 0);
        // Stands for time spent paused. Resuming must bring back the saved 120, not carry on from
        // 33.
        a.game.timer = 33;
        tapKey(SDL_SCANCODE_P);
        EXPECT_EQ(a.game.scene, value);
        EXPECT_EQ(a.game.timer, 120);
    }
}

TEST_F(Event, ResumeByFireKeyOrByClickWithMouseControl) {
    a.game.scene = ScenePlay;
    a.game.timer = 7;
    tapKey(SDL_SCANCODE_P);
    a.settings.mouseControl = false;
    clickAt(100, 100);
    EXPECT_EQ(a.game.scene, ScenePause);
    a.settings.mouseControl = true;
    clickAt(100, 100);
    EXPECT_EQ(a.game.scene, ScenePlay);
    EXPECT_EQ(a.game.timer, 7);
    // The click that resumes is used up by resuming, so it does not also fire.
    EXPECT_FALSE(a.firePressed);

    // The fire key resumes without firing; its next press fires.
    tapKey(SDL_SCANCODE_P);
    tapKey(SDL_SCANCODE_SPACE);
    EXPECT_EQ(a.game.scene, ScenePlay);
    EXPECT_FALSE(a.firePressed);
    tapKey(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(a.firePressed);
}

TEST_F(Event, FocusLossReleasesEverythingAndPausesOnlyPausableScenes) {
    struct Case {
        int32_t scene, after;
    } cases[] = {
        {ScenePlay, ScenePause},        {SceneWaveIntro, ScenePause},   {SceneHyperspace, ScenePause},
        {SceneShipLost, SceneShipLost}, {ScenePause, ScenePause},       {SceneTitle, SceneTitle},
        {SceneGameOver, SceneGameOver},
    };
    for (const Case& c : cases) {
        a.game.scene = c.scene;
        a.game.timer = 50;
        // A known value, so that a newly entered pause has to overwrite it for the scenes other
        // than ScenePlay.
        a.pausedScene = ScenePlay;
        a.keys[SDL_SCANCODE_LEFT] = true;
        a.keys[SDL_SCANCODE_SPACE] = true;
        a.mouseDown = true;
        a.firePressed = true;
        loseFocus();
        EXPECT_EQ(a.game.scene, c.after) << c.scene;
        EXPECT_FALSE(a.keys[SDL_SCANCODE_LEFT]);
        EXPECT_FALSE(a.keys[SDL_SCANCODE_SPACE]);
        EXPECT_FALSE(a.mouseDown);
        EXPECT_FALSE(a.firePressed);
        // Losing focus while already paused saves nothing new to compare, so only a fresh pause is
        // checked for its scene and the timer of 50.
        if (c.after == ScenePause && c.scene != ScenePause) {
            EXPECT_EQ(a.pausedScene, c.scene);
            EXPECT_EQ(a.pausedTimer, 50);
        }
    }
}

TEST_F(Event, InGameKeysByScene) {
    struct Case {
        int32_t scene, scancode, after;
    } cases[] = {
        {SceneShipLost, SDL_SCANCODE_P, SceneShipLost},     {ScenePlay, SDL_SCANCODE_RETURN, ScenePlay},
        {SceneHyperspace, SDL_SCANCODE_ESCAPE, SceneTitle}, {ScenePause, SDL_SCANCODE_ESCAPE, SceneTitle},
        {SceneShipLost, SDL_SCANCODE_ESCAPE, SceneTitle},   {ScenePlay, SDL_SCANCODE_ESCAPE, SceneTitle},
    };
    for (const Case& c : cases) {
        a.game.scene = c.scene;
        a.game.score = 900;
        // The final case goes from play to the title, which must bring this 3 back to 0.
        a.menuCursor = 3;
        tapKey(c.scancode);
        EXPECT_EQ(a.game.scene, c.after) << c.scene << " " << c.scancode;
    }
    // Abandoning records nothing.
    EXPECT_EQ(a.settings.hallOfFame[0].score, 0);
    EXPECT_EQ(a.menuCursor, 0);
    EXPECT_FALSE(a.quitRequested);
}

// Up and Down walk the hall's rows that have a replay and "none"; Escape goes back whatever is picked.
TEST_F(Event, HallPickSkipsRowsWithoutReplaysAndEscapeGoesBack) {
    a.game.scene = SceneHall;
    // Bit n marks row n as having a replay, so only rows 2 and 10 can be picked. Down goes from -1
    // (none) to 2, 10 and round to -1; Up runs the same ring backwards.
    a.replays.hallReplays = 1u << 2 | 1u << 10;
    a.replays.hallPick = -1;
    const struct {
        int32_t scancode, pick;
    } steps[] = {{SDL_SCANCODE_DOWN, 2}, {SDL_SCANCODE_DOWN, 10}, {SDL_SCANCODE_DOWN, -1},
                 {SDL_SCANCODE_UP, 10},  {SDL_SCANCODE_UP, 2},    {SDL_SCANCODE_UP, -1}};
    for (const auto& s : steps) {
        tapKey(s.scancode);
        EXPECT_EQ(a.replays.hallPick, s.pick) << s.scancode;
    }
    // Puts the pick on row 2 again, so Escape is tried with a replay selected and must not start
    // it.
    tapKey(SDL_SCANCODE_DOWN);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(a.game.scene, SceneTitle);
    EXPECT_FALSE(a.replays.watch.on);
}

TEST_F(Event, GameOverIsLeftByItsKeysAndAClick) {
    const int32_t leaving[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE,
                               SDL_SCANCODE_F, -1};
    // Moves the fire binding to F, so F now leaves the scene and Space does not. The -1 in the
    // list stands for a click.
    a.settings.bindings[2] = SDL_SCANCODE_F;
    for (int32_t sc : leaving) {
        // A leaving key moves on to SceneHall, so game over is entered afresh for each input.
        changeScene(SceneGameOver);
        a.game.score = 0;
        if (sc < 0) clickAt(1, 1);
        else tapKey(sc);
        bool leaves = sc != SDL_SCANCODE_SPACE; // Space is no longer the fire key
        EXPECT_EQ(a.game.scene, leaves ? SceneHall : SceneGameOver) << sc;
    }
}

TEST_F(Event, QuitAndLocaleChange) {
    SDL_Event e = {};
    e.type = SDL_LOCALECHANGED;
    // A language chosen in the settings outranks the system's, so a locale change leaves 4 active;
    // with 0 the event takes the system language again.
    a.settings.language = 4;
    a.activeLanguage = 4;
    event(&e);
    EXPECT_EQ(a.activeLanguage, 4);
    a.settings.language = 0;
    a.activeLanguage = 0;
    event(&e);
    EXPECT_EQ(a.activeLanguage, systemLanguage());

    e.type = SDL_QUIT;
    event(&e);
    EXPECT_TRUE(a.quitRequested);
}
