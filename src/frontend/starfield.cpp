#include "frontend/starfield.h"

#include "core/state.h"
#include "frontend/panel.h"

// The field is regenerated from the same seed on every frame, so it costs no memory
// and a given clock always shows the same picture.
enum { StarCount = 125, StarSeed = 22, CentreX = ScreenWidth / 2, CentreY = ScreenHeight / 2 };

static uint32_t nextStar(uint32_t s) {
    return s * 1664525u + 1013904223u;
}

// Row of a star: four layers fall at 1, 1/2, 1/3 and 1/4 pixel per tick and wrap to the top.
static int32_t starY(uint32_t s, int32_t i, int32_t clock) {
    uint32_t fall = static_cast<uint32_t>(clock / ((i & 3) + 1));
    return static_cast<int32_t>(((s & 2047u) + fall) % uint32_t{ScreenHeight});
}

void drawStars(int32_t clock) {
    uint32_t s = StarSeed;
    for (int32_t i = 0; i < StarCount; i++) {
        s = nextStar(s);
        int32_t v = (i % 7) * 23 + 48;
        drawColor(static_cast<uint8_t>((3 * v) >> 2), static_cast<uint8_t>((7 * v) >> 3), static_cast<uint8_t>(v));
        SDL_Rect rect = {static_cast<int32_t>((s >> 19) % uint32_t{ScreenWidth}), starY(s, i, clock), i % 19 == 0 ? 2 : 1, 1};
        SDL_RenderFillRect(a.renderer, &rect);
    }
}

// Each streak runs from 85% of its depth to its full depth along the ray from the centre. The ray is
// worked out in single precision and the 85% point in double: the mix decides which pixels the
// rounding lands on, so it stays exactly as it is for the picture to stay the same.
void drawStreaks(int32_t clock) {
    uint32_t s = StarSeed;
    for (int32_t i = 0; i < StarCount; i++) {
        s = nextStar(s);
        int32_t k = (i % 7) * 23;
        uint32_t depth = (3u * static_cast<uint32_t>(clock) + (s & 255u)) % 160u;
        float z = static_cast<float>(depth) / 104.0f;
        float dx = static_cast<float>(static_cast<int32_t>((s >> 19) % uint32_t{ScreenWidth}) - CentreX);
        float dy = static_cast<float>(starY(s, i, clock) - CentreY);
        float outX = dx * z;
        float outY = dy * z;
        int32_t x1 = static_cast<int32_t>(outX + float{CentreX});
        int32_t y1 = static_cast<int32_t>(outY + float{CentreY});
        int32_t x0 = static_cast<int32_t>(static_cast<double>(outX) * 0.85 + CentreX);
        int32_t y0 = static_cast<int32_t>(static_cast<double>(outY) * 0.85 + CentreY);
        drawColor(static_cast<uint8_t>(k + 48), static_cast<uint8_t>(k + 48), static_cast<uint8_t>(k + 80));
        SDL_RenderDrawLine(a.renderer, x0, y0, x1, y1);
    }
}
