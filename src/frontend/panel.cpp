#include "frontend/panel.h"

#include "assets/gray.h"
#include "core/state.h"
#include "text/font.h"

SDL_Texture* shade(SDL_Texture* colour, SDL_Texture* gray) { return a.settings.grayscale && gray ? gray : colour; }

void drawColor(uint8_t red, uint8_t green, uint8_t blue) {
    if (a.settings.grayscale) red = green = blue = grayLevel(red, green, blue);
    SDL_SetRenderDrawColor(a.renderer, red, green, blue, 255);
}

// An empty rectangle is skipped: SDL's software renderer would widen it to one pixel,
// which shows a sliver of the heat bar at heat 0.
void fill(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t red, uint8_t green, uint8_t blue) {
    if (width <= 0 || height <= 0) return;
    drawColor(red, green, blue);
    SDL_Rect rect = {x, y, width, height};
    SDL_RenderFillRect(a.renderer, &rect);
}

// The remastered look frames a dark body and marks its left edge with a warm accent;
// the classic look is one flat purple block.
void panel(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!a.backdrop[0]) {
        fill(x, y, width, height, 50, 25, 60);
        return;
    }
    fill(x, y, width, height, 62, 108, 133);
    fill(x + 1, y + 1, width - 2, height - 2, 17, 36, 58);
    fill(x + 1, y + 1, 2, height - 2, 246, 176, 92);
}

void centred(int32_t y, const char* line, int32_t scale, uint8_t red, uint8_t green, uint8_t blue) {
    text((ScreenWidth - textWidth(line, scale)) / 2, y, line, scale, red, green, blue);
}

void outlinedText(int32_t x, int32_t y, const char* line, uint8_t red, uint8_t green, uint8_t blue) {
    static const int8_t around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const int8_t* step : around) text(x + step[0], y + step[1], line, 1, 6, 8, 20);
    text(x, y, line, 1, red, green, blue);
}

void outlinedCentred(int32_t y, const char* line, uint8_t red, uint8_t green, uint8_t blue) {
    outlinedText((ScreenWidth - textWidth(line, 1)) / 2, y, line, red, green, blue);
}
