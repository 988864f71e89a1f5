// Time to draw the busiest play frame on SDL's software renderer at twice the logical size.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "core/state.h"
#include "frontend/draw.h"
#include "text/catalog.h"

// A texture the size and kind the remastered art makes, with a soft round shape so blending works.
static SDL_Texture* artTexture(int32_t w, int32_t h) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) {
            // Offsets from the centre are doubled to stay in whole numbers, so the limit w * h
            // means a radius of half its square root: 64 pixels for 128 x 128, which just fits,
            // but about 34 for 48 x 96, where the sides cut the circle off at 24.
            int32_t dx = 2 * x - w, dy = 2 * y - h;
            bool inside = dx * dx + dy * dy < w * h;
            pixels[y * w + x] = inside ? 0xFF40C0E0u : 0u;
        }
    SDL_Texture* texture = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

static void remasteredArt() {
    a.backdrop[0] = artTexture(1024, 768);
    // Both slots share one texture, as do all the glyphs below, so none may be destroyed through
    // its slot; they go with the renderer.
    a.backdrop[1] = a.backdrop[0];
    SDL_Texture* glyph = artTexture(48, 96);
    for (Glyph& g : a.glyphs) g = {glyph, 6, 6, 0};
    a.fontHeight = 12;
    SDL_Texture* big = artTexture(128, 128);
    SDL_Texture* small = artTexture(32, 32);
    for (int32_t id : {100, 500, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007}) a.art[id] = {{big, big}, 16};
    for (int32_t id : {2000, 3000}) a.art[id] = {{small, small}, 4};
}

// 46 enemies, every shot slot of both kinds in flight, 24 explosions, the ship and an overheated gauge.
static void busiestFrame() {
    Game* g = &a.game;
    g->scene = ScenePlay;
    g->wave = 14;
    g->lives = 3;
    g->score = 9999999;
    g->heat = 40;
    g->overheated = true;
    g->shipX = 256;
    for (int32_t i = 0; i < 46; i++) {
        Enemy* e = &g->enemies[i];
        // Rows of ten, the last with six: enemy 45 stands at x 40 + 5 * 45 = 265, y 40 + 4 * 30 =
        // 160.
        e->x = static_cast<float>(40 + (i % 10) * 45);
        e->y = static_cast<float>(40 + (i / 10) * 30);
        e->sprite = 100;
        e->alive = true;
    }
    for (int32_t i = 0; i < MaxShots; i++) {
        g->shots[i] = {static_cast<float>(8 * i), 300.0f, 0.0f, -5.0f, 1};
        g->enemyShots[i] = {static_cast<float>(8 * i + 4), 200.0f, 0.0f, 5.0f, 1};
    }
    for (int32_t i = 0; i < MaxExplosions; i++)
        g->explosions[i] = {static_cast<float>(20 + 20 * i), 250.0f, 1 + i, i % 5 == 0, {}};
}

static void BM_DrawBusiestPlayFrame(benchmark::State& state) {
    // Must come before SDL_Init, which picks the driver; the final 0 keeps one already set in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Init(SDL_INIT_VIDEO);
    a.window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
    a.renderer = SDL_CreateRenderer(a.window, -1, SDL_RENDERER_SOFTWARE);
    // The window is 1024 x 768, so each logical pixel covers 2 x 2 output pixels.
    SDL_RenderSetLogicalSize(a.renderer, 512, 384);
    a.activeLanguage = LanguageEnglish;
    // Needs the renderer made above, since artTexture creates its textures on it.
    remasteredArt();
    busiestFrame();
    for (auto _ : state) draw();
    // Also frees the textures made on this renderer, each once however many slots share it.
    SDL_DestroyRenderer(a.renderer);
    SDL_DestroyWindow(a.window);
    SDL_Quit();
    resetState();
}
BENCHMARK(BM_DrawBusiestPlayFrame)->Unit(benchmark::kMillisecond);
