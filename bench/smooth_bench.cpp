// smoothArt on the largest picture (512 x 384 into a 2048 x 1536 texture), beside a plain copy
// of the same output size and the pixel work alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/smooth.h"

static const int W = 512, H = 384;

// A picture with both flat areas and edges: bands of colour, some transparent, with a diagonal.
static std::vector<uint32_t> picture() {
    std::vector<uint32_t> image(W * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            uint32_t band = static_cast<uint32_t>((x + y) / 24 % 5);
            image[y * W + x] = band == 0 ? 0 : 0xff000000u | band * 0x334455u;
        }
    return image;
}

static void smoothArtLargest(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 512, 384, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    std::vector<uint32_t> image = picture();
    for (auto _ : state) {
        SDL_Texture* texture = smoothArt(renderer, image.data(), W, H);
        if (!texture) state.SkipWithError("no texture");
        SDL_DestroyTexture(texture);
    }
    state.SetBytesProcessed(state.iterations() * 16 * W * H * 4);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(smoothArtLargest)->Unit(benchmark::kMillisecond);

// The two doublings and the blur into plain memory, without the texture.
static void smoothPixelsLargest(benchmark::State& state) {
    std::vector<uint32_t> image = picture(), twice(4 * W * H), fourfold(16 * W * H), out(16 * W * H);
    for (auto _ : state) {
        doubleEdges(image.data(), twice.data(), W, H);
        doubleEdges(twice.data(), fourfold.data(), 2 * W, 2 * H);
        blurArt(fourfold.data(), out.data(), 4 * 4 * W, 4 * W, 4 * H);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * 16 * W * H * 4);
}
BENCHMARK(smoothPixelsLargest)->Unit(benchmark::kMillisecond);

static void copySameSize(benchmark::State& state) {
    std::vector<uint32_t> from(16 * W * H, 0x12345678u), to(16 * W * H);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 16 * W * H * 4);
}
BENCHMARK(copySameSize)->Unit(benchmark::kMillisecond);
