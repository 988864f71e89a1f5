#include <gtest/gtest.h>

#include "frontend/fullscreen.h"
#include "frontend/screen_table.h"
#include "game/scene.h"
#include "persist/options.h"
#include "shell/cursor.h"
#include "support/fixture.h"
#include "support/input.h"

using ScreenMode = RendererTest;

TEST(Cursor, ShownInMenusPauseAndNameEntryOnly) {
    const bool shown[] = {true, true, true, true, true, false, false, false, true, false, false, true};
    for (int32_t value = SceneTitle; value <= SceneNameEntry; value++)
        EXPECT_EQ(screenRow(value)->cursorShown, shown[value]) << value;
}

TEST(Fullscreen, WholeStepsOfThePicture) {
    struct Case {
        int32_t w, h, steps;
    } cases[] = {
        {1920, 1080, 2}, {1280, 1024, 2}, {1536, 1152, 3}, {1024, 768, 2},
        {1023, 768, 1},  {512, 384, 1},   {511, 384, 0},   {800, 383, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(wholeSteps(c.w, c.h), c.steps) << c.w << "x" << c.h;
}

TEST_F(ScreenMode, CursorFollowsTheScene) {
    const int32_t course[] = {SceneTitle, SceneHyperspace, ScenePause, ScenePlay, SceneGameOver, SceneNameEntry};
    for (int32_t value : course) {
        a.game.scene = value;
        followCursor();
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), screenRow(value)->cursorShown ? SDL_ENABLE : SDL_DISABLE) << value;
    }
}

// F11 in any scene, a key capture included, goes to desktop full screen with the picture scaled
// by whole steps, and back to the window's own size with free scaling; nothing else changes.
TEST_F(ScreenMode, F11TogglesDesktopFullScreen) {
    a.options = defaultOptions(); // F11 is the full-screen key a new player has
    const int32_t scenes[] = {SceneTitle, ScenePlay, ScenePrefs};
    for (int32_t value : scenes) {
        a.game.scene = value;
        a.rebinding = value == ScenePrefs ? 2 : -1;
        a.settings.bindings[2] = SDL_SCANCODE_SPACE;
        tapKey(SDL_SCANCODE_F11);
        EXPECT_EQ(SDL_GetWindowFlags(a.window) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_TRUE(SDL_RenderGetIntegerScale(a.renderer));
        tapKey(SDL_SCANCODE_F11);
        EXPECT_EQ(SDL_GetWindowFlags(a.window) & SDL_WINDOW_FULLSCREEN, 0u);
        EXPECT_FALSE(SDL_RenderGetIntegerScale(a.renderer));
        int w, h;
        SDL_GetWindowSize(a.window, &w, &h);
        EXPECT_EQ(w, 512);
        EXPECT_EQ(h, 384);
        EXPECT_EQ(a.game.scene, value);
        EXPECT_EQ(a.rebinding, value == ScenePrefs ? 2 : -1);
        EXPECT_EQ(a.settings.bindings[2], SDL_SCANCODE_SPACE);
    }
    // While a run is watched F11 still belongs to the window, and the run goes on being watched.
    a.game.scene = ScenePlay;
    a.replays.watch.on = true;
    tapKey(SDL_SCANCODE_F11);
    EXPECT_EQ(SDL_GetWindowFlags(a.window) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    tapKey(SDL_SCANCODE_F11);
    EXPECT_EQ(SDL_GetWindowFlags(a.window) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_TRUE(a.replays.watch.on);
    a.replays.watch.on = false;
}

// Alt+Enter keeps its meaning: NEW GAME without the hyperspace jump, and the window stays a window.
TEST_F(ScreenMode, AltEnterStillSkipsTheHyperspace) {
    a.game.scene = SceneTitle;
    tapKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_EQ(a.game.scene, SceneWaveIntro);
    EXPECT_EQ(SDL_GetWindowFlags(a.window) & SDL_WINDOW_FULLSCREEN, 0u);
}
