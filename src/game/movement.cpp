#include "game/movement.h"

#include "game/formation.h"

// Integer parts of (120 cos k, 120 sin k) for k = 0..45 degrees; the rest of the circle is
// mirrored and rotated from these so every path stays in exact integer pixels.
static const int32_t orbitSeed[46][2] = {
    {120, 0}, {119, 2}, {119, 4}, {119, 6}, {119, 8}, {119, 10},
    {119, 12}, {119, 14}, {118, 16}, {118, 18}, {118, 20}, {117, 22},
    {117, 24}, {116, 26}, {116, 29}, {115, 31}, {115, 33}, {114, 35},
    {114, 37}, {113, 39}, {112, 41}, {112, 43}, {111, 44}, {110, 46},
    {109, 48}, {108, 50}, {107, 52}, {106, 54}, {105, 56}, {104, 58},
    {103, 60}, {102, 61}, {101, 63}, {100, 65}, {99, 67}, {98, 68},
    {97, 70}, {95, 72}, {94, 73}, {93, 75}, {91, 77}, {90, 78},
    {89, 80}, {87, 81}, {86, 83}, {84, 84},
};

void circle(int32_t angle, int32_t* u, int32_t* v) {
    int32_t a = angle % 360;
    if (a < 0) a += 360;
    int32_t q = a / 90;
    int32_t r = a - 90 * q;
    int32_t cu, cv;
    if (r <= 45) {
        cu = orbitSeed[r][0];
        cv = orbitSeed[r][1];
    } else {
        cu = orbitSeed[90 - r][1];
        cv = orbitSeed[90 - r][0];
    }
    switch (q) {
    case 0: *u = cu; *v = cv; break;
    case 1: *u = -cv; *v = cu; break;
    case 2: *u = -cu; *v = -cv; break;
    default: *u = cv; *v = -cu; break;
    }
}

int32_t enemyShotLimit(int32_t wave) {
    const Pattern* row = wavePattern(wave);
    return row ? row->shotLimit : 10;
}

// Adds the step and, past either bound, clamps to it and reverses the step. True when it turned.
static bool bounce(int32_t* value, int32_t* step, int32_t low, int32_t high) {
    *value += *step;
    if (*value >= low && *value <= high) return false;
    *value = *value < low ? low : high;
    *step = -*step;
    return true;
}

// The sweeping block runs right and left between 1 and 296, stepping down at each turn.
static void sweep(Game* game) {
    int32_t candidate = game->formationX + (game->formationPhase == 0 ? 2 : -2);
    if (candidate >= 1 && candidate <= 296) {
        game->formationX = candidate;
        return;
    }
    game->formationX = candidate <= 0 ? 1 : 296;
    if (game->formationY < 210) game->formationY += 2;
    game->formationPhase = game->formationPhase == 0 ? 1 : 0;
}

// The block runs round a rectangle, faster for every six enemies lost.
static void rectangle(Game* game, int32_t pace, int32_t killed) {
    int32_t v = killed / 6 + pace;
    int32_t* x = &game->formationX;
    int32_t* y = &game->formationY;
    switch (game->formationPhase) {
    case 0:
        *x += v;
        if (*x >= 289) { *x = 288; game->formationPhase = 1; }
        break;
    case 1:
        *y += v;
        if (*y >= 211) { *y = 210; game->formationPhase = 2; }
        break;
    case 2:
        *x -= v;
        if (*x < 0) { *x = 0; game->formationPhase = 3; }
        break;
    case 3:
        *y -= v;
        if (*y <= 15) { *y = 16; game->formationPhase = 0; }
        break;
    default: break;
    }
}

// The offset of the whole formation: the block's own paths, or the wave's sways, x before y.
static void moveOffset(Game* game, const Pattern* row, int32_t killed) {
    if (row->layout == LayoutSweep) {
        sweep(game);
        return;
    }
    if (row->layout == LayoutRectangle) {
        rectangle(game, row->pace, killed);
        return;
    }
    if (row->swayX[0] != row->swayX[1])
        bounce(&game->formationX, &game->formationStepX, row->swayX[0], row->swayX[1]);
    if (row->swayY[0] != row->swayY[1])
        bounce(&game->formationY, &game->formationStepY, row->swayY[0], row->swayY[1]);
}

static void animate(Enemy* e, const Pattern* row) {
    int32_t d = e->frameDelay;
    e->frameDelay = d - 1;
    if (d > 0) return;
    // The vee's cycle runs backward.
    int32_t advance = row->layout == LayoutVee ? row->frames - 1 : 1;
    e->frameDelay = 5;
    e->frame = (e->frame + advance) % row->frames;
    e->sprite = row->sprites[e->frame];
}

// A pair member drifts sideways while it orbits; at a bound drift and turning reverse together.
static void orbit(const Game* game, const Pattern* row, Enemy* e, int32_t* px, int32_t* py) {
    bool small = row->smallOrbits;
    if (bounce(&e->baseX, &e->dx, small ? 60 : 120, small ? 428 : 368)) e->dy = -e->dy;
    int32_t u, v;
    circle(e->angle, &u, &v);
    if (small) {
        u >>= 1;
        v >>= 1;
    }
    *px = e->baseX + u;
    *py = e->baseY + v + game->formationY;
    e->angle = (e->angle + e->dy + 360) % 360;
}

// One loop of the figure eight, run forward on the first loop and backward on the second; this
// tick's position is taken before the switch to the other loop.
static void loop(const Game* game, Enemy* e, Layout layout, int32_t* px, int32_t* py) {
    int32_t u, v;
    circle(e->secondLoop == 1 ? e->angle + 180 : e->angle, &u, &v);
    int32_t step;
    if (layout == LayoutTallEight) {
        step = 2;
        *px = e->baseX + (u >> 1) + game->formationX;
        *py = e->baseY + v;
    } else {
        // Only the offset the wave sways in ever leaves 0.
        step = 3;
        v >>= 1;
        *px = e->baseX + u + game->formationX;
        *py = e->baseY + v + game->formationY;
    }
    e->angle += e->secondLoop == 0 ? step : -step;
    if (e->angle >= 0 && e->angle <= 359) return;
    e->secondLoop = e->secondLoop == 0 ? 1 : 0;
    e->angle = e->secondLoop == 1 ? 359 : 0;
    if (layout == LayoutFlatEight) e->baseX = e->secondLoop == 1 ? 368 : 128;
    else e->baseX = e->secondLoop == 1 ? 120 : 0;
}

// In the picture until the break timer runs out, then free flight from where it stood.
static void picture(const Game* game, Enemy* e, int32_t* px, int32_t* py) {
    if (e->breakTimer > 0) {
        e->breakTimer--;
        *px = e->baseX + game->formationX;
        *py = e->baseY + game->formationY;
        if (e->breakTimer == 0) {
            e->baseX = *px;
            e->baseY = *py;
        }
        return;
    }
    bounce(&e->baseX, &e->dx, 0, 488);
    bounce(&e->baseY, &e->dy, 16, 260);
    *px = e->baseX;
    *py = e->baseY;
}

static void moveEnemy(const Game* game, Enemy* e, const Pattern* row, int32_t killed) {
    animate(e, row);
    int32_t px = e->baseX, py = e->baseY;
    switch (row->layout) {
    case LayoutStaircase:
    case LayoutVee:
        bounce(&e->baseX, &e->dx, 0, 488);
        px = e->baseX;
        break;
    case LayoutPairs: orbit(game, row, e, &px, &py); break;
    case LayoutRectangle:
    case LayoutSweep:
        px = e->baseX + game->formationX;
        py = e->baseY + game->formationY;
        break;
    case LayoutRing: {
        // The ring turns back a degree per tick, two once thirteen enemies are gone.
        int32_t u, v;
        circle(e->angle, &u, &v);
        px = e->baseX + 2 * u;
        py = e->baseY + v;
        e->angle = (e->angle + 359 - killed / 13) % 360;
        break;
    }
    case LayoutTallEight:
    case LayoutFlatEight: loop(game, e, row->layout, &px, &py); break;
    case LayoutPicture: picture(game, e, &px, &py); break;
    }
    e->x = static_cast<float>(px + 8);
    e->y = static_cast<float>(py + 8);
}

void moveFormation(Game* game) {
    const Pattern* row = wavePattern(game->wave);
    if (!row) return;
    int32_t living = 0;
    for (int32_t i = 0; i < game->enemyCount; i++) living += game->enemies[i].alive ? 1 : 0;
    int32_t killed = game->enemyCount - living;
    moveOffset(game, row, killed);
    for (int32_t i = 0; i < game->enemyCount; i++) {
        if (game->enemies[i].alive) moveEnemy(game, &game->enemies[i], row, killed);
    }
}
