// Fingers through the program's own event handling, on a 1024 x 768 window of SDL's dummy driver:
// in play a finger steers and fires whatever the control preference says, and on every other
// screen a tap does what the screen's drawn button, row or letter offers.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/event.h"
#include "frontend/play_screen.h"
#include "frontend/layout.h"
#include "frontend/touch.h"
#include "game/game.h"
#include "shell/tick.h"
#include "support/input.h"

class TouchInput : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        a.window = SDL_CreateWindow("touch", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
        ASSERT_NE(a.window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyWindow(a.window);
        a.window = nullptr;
        InputTest::TearDown();
    }
    // A finger at logical pixel (x, y) of the whole-step window.
    void finger(uint32_t type, int32_t x, int32_t y, int64_t id = 1) {
        SDL_Event e = {};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.windowID = SDL_GetWindowID(a.window);
        e.tfinger.x = (x + 0.5f) / 512.0f;
        e.tfinger.y = (y + 0.5f) / 384.0f;
        event(&e);
    }
    void tap(int32_t x, int32_t y) {
        finger(SDL_FINGERDOWN, x, y);
        finger(SDL_FINGERUP, x, y);
    }
};

TEST_F(TouchInput, AFingerSteersAndFiresInPlayUntilItLifts) {
    a.game.scene = ScenePlay;
    a.settings.mouseControl = false;
    const uint64_t steerAndFire = InputMouse | InputFire;
    finger(SDL_FINGERDOWN, 128, 300);
    uint64_t word = readControls();
    EXPECT_EQ(word & 0xFFFFFFFFu, steerAndFire | InputPress);
    EXPECT_EQ(inputMouseX(word), 128.0f);
    finger(SDL_FINGERDOWN, 500, 300, 2); // a second finger changes nothing
    finger(SDL_FINGERMOTION, 400, 200, 2);
    finger(SDL_FINGERMOTION, 384, 250);
    word = readControls();
    EXPECT_EQ(word & 0xFFFFFFFFu, steerAndFire);
    EXPECT_EQ(inputMouseX(word), 384.0f);
    // Held, it presses again now and then, as a player tapping fire would.
    int32_t presses = 0;
    for (int32_t tick = 0; tick < 3 * TouchRepeatTicks; tick++) presses += (readControls() & InputPress) ? 1 : 0;
    EXPECT_EQ(presses, 3);
    finger(SDL_FINGERUP, 384, 250);
    EXPECT_EQ(readControls() & 0xFFFFFFFFu, 0u);
    EXPECT_TRUE(a.touchShown);

    // A key takes over and puts the buttons away, even from a finger still down.
    finger(SDL_FINGERDOWN, 200, 300);
    pressKey(SDL_SCANCODE_Z);
    EXPECT_FALSE(a.touchShown);
    readControls(); // the finger's press, latched
    EXPECT_EQ(readControls() & steerAndFire, 0u);
    releaseKey(SDL_SCANCODE_Z);
}

TEST_F(TouchInput, WithButtonsOneFingerSteersAndAnotherFiresOnTheFireArea) {
    a.game.scene = ScenePlay;
    a.options.touch = TouchButtons;
    finger(SDL_FINGERDOWN, 100, 300);
    uint64_t word = readControls();
    EXPECT_EQ(word & 0xFFFFFFFFu, InputMouse);
    EXPECT_EQ(inputMouseX(word), 100.0f);
    finger(SDL_FINGERDOWN, TouchFireX + 30, TouchFireY + 30, 2);
    finger(SDL_FINGERMOTION, 140, 300);
    word = readControls();
    EXPECT_EQ(word & 0xFFFFFFFFu, InputMouse | InputFire | InputPress);
    EXPECT_EQ(inputMouseX(word), 140.0f); // the FIRE finger does not steer
    EXPECT_EQ(readControls() & 0xFFFFFFFFu, InputMouse | InputFire);
    finger(SDL_FINGERUP, TouchFireX + 30, TouchFireY + 30, 2);
    EXPECT_EQ(readControls() & 0xFFFFFFFFu, InputMouse);
}

TEST_F(TouchInput, TheDrawnButtonsPauseAndGoBackAndATapChooses) {
    a.game.scene = ScenePlay;
    tap(TouchPauseX + 16, TouchPauseY + 16);
    EXPECT_EQ(a.game.scene, ScenePause);
    EXPECT_EQ(readControls() & InputFire, 0u); // the pause's tap does not fire
    tap(256, 300);
    EXPECT_EQ(a.game.scene, ScenePlay);
    leaveGame();

    tap(TitleBarX + 20, TitleBarY + TitleRowStep * TitleHighScores + 5);
    EXPECT_EQ(a.game.scene, SceneHall);
    tap(TouchBackX + 4, TouchBackY + 4);
    EXPECT_EQ(a.game.scene, SceneTitle);
}

TEST_F(TouchInput, ANameIsTappedOnTheLetterRow) {
    a.game.scene = SceneNameEntry;
    a.game.timer = 100; // past the guard against fire presses from the game
    a.typedName[0] = 0;
    a.wheelLetter = 0;
    tap(256 + 2 * TouchLetterStep, TouchLettersY + 8); // two right of the first letter
    tap(256 - 2 * TouchLetterStep, TouchLettersY + 8); // back to it
    tap(256, TouchLettersY + 8);
    EXPECT_STREQ(a.typedName, "CAA");
    tap(256, 190); // the typed name erases its last letter
    EXPECT_STREQ(a.typedName, "CA");
}
