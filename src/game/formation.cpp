#include "game/formation.h"

#include <cstring>

#include "assets/packformat.h"
#include "game/movement.h"

// The sprite cycles count on from the first enemy frame.
enum : int32_t { E = EnemySprites };

// Columns: layout, points, sprite cycle, frames, shot limit, x sway, y sway, pace, small orbits,
// sparse, picture.
const Pattern pattern[Waves] = {
    {LayoutStaircase, 100, {E, E + 1, E + 2, E + 1}, 4, 6, {0, 0}, {0, 0}, 0, false, false, 0},
    {LayoutPairs, 150, {E + 3, E + 4, E + 5, E + 4}, 4, 8, {0, 0}, {0, 100}, 0, true, false, 0},
    {LayoutRectangle, 200, {E + 6, E + 7, E + 8, E + 7}, 4, 10, {0, 0}, {0, 0}, 1, false, false, 0},
    {LayoutRing, 250, {E + 9, E + 10, E + 11, E + 10}, 4, 10, {0, 0}, {0, 0}, 0, false, false, 0},
    {LayoutSweep, 300, {E + 12, E + 13, E + 14, E + 13}, 4, 10, {0, 0}, {0, 0}, 0, false, false, 0},
    {LayoutFlatEight, 350, {E + 15, E + 16, E + 17, E + 16}, 4, 10, {60, 308}, {0, 0}, 0, false, false, 0},
    {LayoutPicture, 400, {E + 18, E + 19, E + 20, E + 19}, 4, 6, {0, 248}, {16, 160}, 0, false, false, 0},
    {LayoutPairs, 450, {E + 21, E + 22, E + 23, E + 22}, 4, 10, {0, 0}, {0, 0}, 0, false, false, 0},
    {LayoutVee, 500, {E + 24, E + 25, E + 26, E + 27, E + 28, E + 27, E + 26, E + 25}, 8, 10, {0, 0}, {0, 0}, 0, false, false, 0},
    {LayoutTallEight, 550, {E + 21, E + 22, E + 23, E + 22}, 4, 10, {60, 308}, {0, 0}, 0, false, false, 0},
    {LayoutPicture, 600, {E + 29, E + 30, E + 31, E + 30}, 4, 6, {0, 0}, {-50, 80}, 0, false, false, 1},
    {LayoutFlatEight, 650, {E + 32, E + 33, E + 34, E + 33}, 4, 10, {0, 0}, {0, 100}, 0, false, true, 0},
    {LayoutTallEight, 700, {E + 35, E + 36, E + 37, E + 36}, 4, 10, {60, 308}, {0, 0}, 0, false, true, 0},
    {LayoutRectangle, 750, {E + 38, E + 39, E + 40, E + 39}, 4, 10, {0, 0}, {0, 0}, 2, false, false, 0},
};

// The 16 x 16 pictures drawn in enemies, bit 15 the leftmost column, and the formation's y
// offset they start at: a face, then a bar over a wedge.
static const struct {
    uint32_t rows[16];
    int32_t top;
} pictures[] = {
    {{0x0F00, 0x30C0, 0x4020, 0x4920, 0x8910, 0x8910, 0xA050, 0x9090, 0x4F20, 0x4020, 0x30C0, 0x0F00}, 16},
    {{0xFFFF, 0x4002, 0x2184, 0x1248, 0x0990, 0x0420, 0x0240, 0x0180}, 0},
};

const Pattern* wavePattern(int32_t wave) {
    if (wave < 1 || wave > Waves) return nullptr;
    return &pattern[wave - 1];
}

// The fields a layout chooses for one enemy; everything else follows from the wave's row.
struct Placement {
    int32_t baseX, baseY; // anchor
    int32_t angle;        // start on the orbit or loop
    int32_t dx, dy;       // steps per tick
    int32_t secondLoop;   // starts on the second loop of a figure eight
};

// Makes the next enemy in the first free slot. The order of the random draws is part of the
// game: a recorded game only replays if every build draws exactly as it always has.
static void addEnemy(Game* game, const Pattern* row, Placement place) {
    if (game->enemyCount >= MaxEnemies) return;
    Enemy* e = &game->enemies[game->enemyCount];
    int32_t n = ++game->enemyCount;
    Layout layout = row->layout;
    e->baseX = place.baseX;
    e->baseY = place.baseY;
    e->x = static_cast<float>(place.baseX + 8);
    e->y = static_cast<float>(place.baseY + 8);
    e->angle = place.angle;
    e->dx = place.dx;
    e->dy = place.dy;
    e->secondLoop = place.secondLoop;
    e->points = row->points;
    e->alive = true;
    e->fireTimer = 30 + static_cast<int32_t>(randomBelow(game, 121));
    e->frame = layout == LayoutPicture ? 0 : n % row->frames;
    e->sprite = row->sprites[e->frame];
    bool together =
        layout == LayoutPairs || layout == LayoutRectangle || layout == LayoutSweep || layout == LayoutFlatEight;
    e->frameDelay = together ? 5 : n % 5;
    if (layout == LayoutPicture) {
        e->breakTimer = 300 + static_cast<int32_t>(randomBelow(game, 1214));
        e->dx = randomBelow(game, 2) != 0 ? 4 : -4;
        e->dy = randomBelow(game, 2) != 0 ? 2 : -2;
    }
}

// A staircase that folds back at the right edge.
static void buildStaircase(Game* game, const Pattern* row) {
    int32_t x = 0, y = 21, d = 24;
    for (int32_t i = 0; i < 22; i++) {
        x += d;
        if (x > 488) {
            d = -d;
            x = 476;
        }
        addEnemy(game, row, {x, y, 0, d > 0 ? 2 : -2, 0, 0});
        y += 5;
    }
}

// Pairs on two orbits, or fewer on smaller and faster ones.
static void buildPairs(Game* game, const Pattern* row) {
    bool small = row->smallOrbits;
    int32_t spacing = small ? 36 : 30;
    int32_t y = small ? 76 : 136;
    int32_t drift = small ? 2 : 1;
    int32_t turn = small ? 3 : 2;
    for (int32_t angle = 0; angle < 360; angle += spacing) {
        addEnemy(game, row, {128, y, angle, -drift, -turn, 0});
        addEnemy(game, row, {360, y, angle, drift, turn, 0});
    }
}

// Five columns of four with two pairs of wings.
static void buildBlock(Game* game, const Pattern* row) {
    game->formationY = 16;
    // The sweep runs between x 1 and 296, so the sweeping block starts at 1.
    game->formationX = row->layout == LayoutSweep ? 1 : 0;
    for (int32_t x = 32; x <= 160; x += 32) {
        for (int32_t y = 0; y <= 84; y += 28) addEnemy(game, row, {x, y, 0, 0, 0, 0});
    }
    static const int32_t wings[4][2] = {{0, 28}, {192, 28}, {0, 56}, {192, 56}};
    for (const auto& wing : wings) addEnemy(game, row, {wing[0], wing[1], 0, 0, 0, 0});
}

static void buildRing(Game* game, const Pattern* row) {
    for (int32_t k = 0; k < 24; k++) addEnemy(game, row, {248, 122, 15 * k, 0, 0, 0});
}

// Enemies spread along both loops of a figure eight.
static void buildEight(Game* game, const Pattern* row) {
    game->formationStepX = 2;
    bool tall = row->layout == LayoutTallEight;
    bool sparse = row->sparse;
    int32_t gap = sparse ? 32 : 16;
    int32_t end = sparse ? 720 : 450;
    int32_t y = tall ? 130 : 120;
    int32_t firstCentre = tall ? 0 : 128;
    int32_t secondCentre = tall ? 120 : 368;
    for (int32_t v = 0; v < end; v += gap) {
        bool second = v >= 361;
        addEnemy(game, row, {second ? secondCentre : firstCentre, y, v < 360 ? v : v - 360, 0, 0, second ? 1 : 0});
    }
}

// One enemy for every set bit of the wave's picture.
static void buildPicture(Game* game, const Pattern* row) {
    game->formationY = pictures[row->picture].top;
    game->formationStepX = 2;
    const uint32_t* rows = pictures[row->picture].rows;
    for (int32_t i = 0; i < 16; i++) {
        for (int32_t j = 0; j < 16; j++) {
            if (rows[i] & (1u << (15 - j))) addEnemy(game, row, {16 * j + 1, 16 * i + 16, 0, 0, 0, 0});
        }
    }
}

// Two arms opening downward from one spot.
static void buildVee(Game* game, const Pattern* row) {
    for (int32_t k = 0; k < 10; k++) {
        addEnemy(game, row, {256 - 22 * k, 16 + 22 * k, 0, -6, 0, 0});
        addEnemy(game, row, {256 + 22 * k, 16 + 22 * k, 0, 6, 0, 0});
    }
}

void makeFormation(Game* game) {
    std::memset(game->enemies, 0, sizeof game->enemies);
    game->enemyCount = 0;
    game->formationX = 0;
    game->formationY = 0;
    game->formationPhase = 0;
    game->formationStepX = 1;
    game->formationStepY = 1;
    const Pattern* row = wavePattern(game->wave);
    if (!row) return;
    switch (row->layout) {
    case LayoutStaircase: buildStaircase(game, row); break;
    case LayoutPairs: buildPairs(game, row); break;
    case LayoutRectangle:
    case LayoutSweep: buildBlock(game, row); break;
    case LayoutRing: buildRing(game, row); break;
    case LayoutTallEight:
    case LayoutFlatEight: buildEight(game, row); break;
    case LayoutPicture: buildPicture(game, row); break;
    case LayoutVee: buildVee(game, row); break;
    }
    moveFormation(game);
}
