// The yardstick for the game's display cost: the least an SDL program can do per frame, one
// opaque full-window texture copied and presented every 1/60 s on SDL's default renderer.
// Built and run by bench/display_cost.sh; SIGTERM (SDL's quit event) ends it. With --once it
// presents one frame to a hidden window and exits, as the game's smoke run does: the least any
// SDL program with a window costs from start to exit.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const int w = 1024, h = 768;
    SDL_Window* window = SDL_CreateWindow("Opaque window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          once ? SDL_WINDOW_HIDDEN : 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    // Never black, so the watcher sees the first frame wherever it looks.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixels[static_cast<size_t>(y) * w + x] = 0x203040u + ((x ^ y) & 0x7f);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * w);
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 start = SDL_GetPerformanceCounter();
    for (long frame = 1;; frame++) {
        SDL_Event e;
        while (SDL_PollEvent(&e) || (once && frame > 1))
            if (once || e.type == SDL_QUIT) {
                SDL_DestroyRenderer(renderer);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (once) continue;
        double due = frame / 60.0 - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (due > 0) SDL_Delay(static_cast<Uint32>(due * 1000));
    }
}
