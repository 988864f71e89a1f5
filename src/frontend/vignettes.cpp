#include "frontend/vignettes.h"

#include "core/state.h"
#include "frontend/panel.h"
#include "frontend/sprite.h"

// Each enemy design as its first id past EnemySprites and its number of frames.
static const int32_t designs[][2] = {{0, 3},  {3, 3},  {6, 3},  {9, 3},  {12, 3}, {15, 3}, {18, 3},
                                     {21, 3}, {24, 5}, {29, 3}, {32, 3}, {35, 3}, {38, 3}};
enum { Designs = sizeof designs / sizeof designs[0] };

// The frame of an n-frame cycle at tick t, going there and back so the wings never jump.
static int32_t pingPong(int32_t t, int32_t ticksPerFrame, int32_t n) {
    int32_t k = (t / ticksPerFrame) % (2 * n - 2);
    return k < n ? k : 2 * n - 2 - k;
}

static void design(int32_t which, float x, float y, float scale, int32_t t) {
    int32_t frame = pingPong(t + 5 * which, 9, designs[which][1]);
    drawSpriteScaled(EnemySprites + designs[which][0] + frame, x, y, scale);
}

// Four columns from x 372 and the crown, last and grandest, larger under them; the table ends
// left of x 346 in every language.
void drawBestiary() {
    int32_t t = a.game.timer;
    for (int32_t i = 0; i < Designs - 1; i++) design(i, 372.0f + 38.0f * float(i % 4), 156.0f + 44.0f * float(i / 4), 1.75f, t);
    design(Designs - 1, 429.0f, 292.0f, 2.5f, t);
}

enum {
    HeatCycle = 300, // ticks of one burst and its cooling
    ShotEvery = 20,  // a shot this often while the burst lasts
    BurstShots = 8,  // shots in a burst: enough to overheat
    ShotFlight = 56, // ticks a shot takes from the ship to the jackdaw
    CoolFrom = 160,  // the gauge cools from here to the cycle's end
    GaugeLeft = 452,
    GaugeTop = 124,
    GaugeTall = 164,
};

static const float ShipAtX = 52.0f, ShipAtY = 284.0f, PreyY = 116.0f;

// Heat 0..40 of the burst at phase p, as the game counts it: 5 a shot, then cooling to 0.
static int32_t heatAt(int32_t p) {
    if (p < CoolFrom) return 5 * (p / ShotEvery + 1) > 40 ? 40 : 5 * (p / ShotEvery + 1);
    return 40 * (HeatCycle - p) / (HeatCycle - CoolFrom);
}

static void shooter(int32_t t) {
    int32_t p = t % HeatCycle;
    design(0, ShipAtX, PreyY, 1.5f, t);
    for (int32_t shot = 0; shot < BurstShots; shot++) {
        int32_t age = p - shot * ShotEvery;
        if (age < 0 || age >= ShotFlight) continue;
        drawSpriteScaled(LaserSprite, ShipAtX, ShipAtY - 12.0f - (ShipAtY - 12.0f - PreyY) * float(age) / ShotFlight, 1.5f);
    }
    drawSpriteScaled(ShipSprites + a.settings.shipModel, ShipAtX, ShipAtY, 2.0f);
}

// A tall twin of the play screen's gauge, in its colours, red once the burst has overheated it.
static void gauge(int32_t t) {
    int32_t p = t % HeatCycle;
    int32_t heat = heatAt(p);
    bool overheated = p >= (BurstShots - 1) * ShotEvery && p < CoolFrom + (HeatCycle - CoolFrom) / 2;
    fill(GaugeLeft, GaugeTop, 14, GaugeTall, 49, 40, 65);
    int32_t tall = heat * (GaugeTall - 2) / 40;
    if (overheated)
        fill(GaugeLeft + 1, GaugeTop + GaugeTall - 1 - tall, 12, tall, 255, 62, 60);
    else
        fill(GaugeLeft + 1, GaugeTop + GaugeTall - 1 - tall, 12, tall, 250, 178, 60);
    drawSpriteScaled(LaserSprite, GaugeLeft + 7.0f, GaugeTop - 12.0f, 1.5f);
}

void drawHelpArt() {
    shooter(a.game.timer);
    gauge(a.game.timer);
}

// The magpie's part of the title picture, in picture pixels: it flies above the title's words,
// its body in the first rectangle and its tail, which reaches down toward the words, in strips
// under it that step left as the letters rise.
static const SDL_Rect magpieParts[3] = {{140, 0, 186, 94}, {140, 94, 60, 8}, {140, 102, 50, 10}};

void drawAboutArt() {
    SDL_Texture* picture = shade(a.pictures[0][0], a.pictures[1][0]);
    int w = 0;
    if (picture && SDL_QueryTexture(picture, nullptr, nullptr, &w, nullptr) == 0 && a.pictureRects[0].w > 0) {
        int zoom = w / a.pictureRects[0].w;
        for (const SDL_Rect& part : magpieParts) {
            SDL_Rect source = {part.x * zoom, part.y * zoom, part.w * zoom, part.h * zoom};
            SDL_Rect place = {256 - magpieParts[0].w / 2 + part.x - magpieParts[0].x, 150 + part.y, part.w, part.h};
            SDL_RenderCopy(a.renderer, picture, &source, &place);
        }
    }
    // The hoard: one of each treasure the magpie's flock carries, glinting in turn.
    static const int32_t treasures[] = {1, 3, 4, 6, 7, 9, 10, 12};
    int32_t t = a.game.timer;
    for (int32_t i = 0; i < 8; i++) design(treasures[i], 256.0f + 34.0f * (float(i) - 3.5f), 296.0f, 1.5f, t);
}
