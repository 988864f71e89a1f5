/*
 * Brings up SDL video, a hidden window and a software renderer for a test, and takes them down in
 * reverse order.
 */
#include "support/fixture.h"

void RendererTest::SetUp() {
    StateTest::SetUp();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    a.window = SDL_CreateWindow("test", 0, 0, ScreenWidth, ScreenHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(a.window, nullptr) << SDL_GetError();
    a.renderer = SDL_CreateRenderer(a.window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(a.renderer, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(a.renderer, ScreenWidth, ScreenHeight);
}

void RendererTest::TearDown() {
    // TearDown also runs after a failed SetUp, so either pointer may still be null.
    if (a.renderer) SDL_DestroyRenderer(a.renderer);
    if (a.window) SDL_DestroyWindow(a.window);
    SDL_Quit();
    StateTest::TearDown();
}
