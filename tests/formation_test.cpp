#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/formation.h"
#include "game/movement.h"
#include "game/step.h"
#include "support/replay.h"

namespace {

// A wave built from random state 1, as the first wave of a game seeded with 1 would be.
Game built(int32_t wave) {
    Game g;
    std::memset(&g, 0, sizeof g);
    g.randomState = 1;
    g.wave = wave;
    makeFormation(&g);
    return g;
}

void moveTimes(Game* g, int times) {
    for (int i = 0; i < times; i++) moveFormation(g);
}

} // namespace

TEST(Formation, EveryWaveBuildsItsCountWithOneFireDrawPerEnemy) {
    const int32_t counts[Waves] = {22, 20, 24, 24, 24, 29, 46, 24, 20, 29, 36, 23, 23, 24};
    for (int32_t wave = 1; wave <= Waves; wave++) {
        SCOPED_TRACE(wave);
        Game g = built(wave);
        const Pattern& row = pattern[wave - 1];
        ASSERT_EQ(g.enemyCount, counts[wave - 1]);
        EXPECT_EQ(g.enemies[0].fireTimer, 85);
        for (int32_t i = 0; i < g.enemyCount; i++) {
            const Enemy& e = g.enemies[i];
            EXPECT_TRUE(e.alive);
            EXPECT_EQ(e.points, row.points);
            EXPECT_GE(e.fireTimer, 30);
            EXPECT_LE(e.fireTimer, 150);
            EXPECT_EQ(e.sprite, row.sprites[e.frame]);
        }
        // The picture layout draws four numbers per enemy, every other layout one; any other
        // count shifts every later random number of the game.
        Game draws = {};
        draws.randomState = 1;
        int32_t perEnemy = row.layout == LayoutPicture ? 4 : 1;
        for (int32_t i = 0; i < g.enemyCount * perEnemy; i++) nextRandom(&draws);
        EXPECT_EQ(g.randomState, draws.randomState);
    }
}

TEST(Formation, OutOfRangeWaveBuildsNothing) {
    for (int32_t wave : {0, 15, -1}) EXPECT_EQ(built(wave).enemyCount, 0) << wave;
}

// The quarter-circle table must hold the exact integer parts of 120 cos and 120 sin, and the
// look-up must rotate it into every quadrant.
TEST(Formation, CircleIsTheIntegerPartOfRadius120) {
    const double pi = std::acos(-1.0);
    for (int32_t a = 0; a < 90; a++) {
        int32_t u, v;
        circle(a, &u, &v);
        EXPECT_EQ(u, static_cast<int32_t>(std::floor(120.0 * std::cos(a * pi / 180) + 1e-9))) << a;
        EXPECT_EQ(v, static_cast<int32_t>(std::floor(120.0 * std::sin(a * pi / 180) + 1e-9))) << a;
    }
    for (int32_t a = -400; a < 800; a++) {
        int32_t u, v, ru, rv, su, sv;
        circle(a, &u, &v);
        circle(a + 90, &ru, &rv);
        EXPECT_EQ(ru, -v) << a;
        EXPECT_EQ(rv, u) << a;
        circle(a + 360, &su, &sv);
        EXPECT_EQ(su, u) << a;
        EXPECT_EQ(sv, v) << a;
    }
}

// With every enemy ready to fire, a wave has at most its allowance of shots in flight at once:
// six on waves 1, 7 and 11, eight on wave 2, ten on the others. Shots still flying count.
TEST(Formation, EnemyShotLimit) {
    const int32_t allowance[Waves] = {6, 8, 10, 10, 10, 10, 6, 10, 10, 10, 6, 10, 10, 10};
    for (int32_t wave = 1; wave <= Waves; wave++) {
        SCOPED_TRACE(wave);
        Game g;
        beginTestGame(&g, 1, wave);
        scene(&g, ScenePlay);
        for (int tick = 0; tick < 2; tick++) {
            for (int32_t i = 0; i < g.enemyCount; i++) g.enemies[i].fireTimer = 0;
            step(&g, 0);
            int32_t flying = 0;
            for (const Shot& shot : g.enemyShots) flying += shot.active;
            EXPECT_EQ(flying, allowance[wave - 1]) << "tick " << tick;
        }
    }
    // A wave number outside the table, as a damaged record could hold, gets the widest allowance.
    for (int32_t wave : {0, 99}) EXPECT_EQ(enemyShotLimit(wave), 10) << wave;
}

TEST(Formation, StaircaseFoldsBackAtTheRightEdge) {
    Game g = built(1);
    // The build's own move has already stepped every anchor once.
    EXPECT_EQ(g.enemies[0].baseX, 26);
    EXPECT_EQ(g.enemies[19].baseX, 482);
    EXPECT_EQ(g.enemies[19].dx, 2);
    EXPECT_EQ(g.enemies[20].baseX, 474);
    EXPECT_EQ(g.enemies[20].dx, -2);
    EXPECT_EQ(g.enemies[21].baseX, 450);
    EXPECT_EQ(g.enemies[21].baseY, 126);
    EXPECT_EQ(g.enemies[20].x, 482.0f);
    EXPECT_EQ(g.enemies[20].y, 129.0f);
    // The 20th reaches 488, then is held there as it turns.
    moveTimes(&g, 3);
    EXPECT_EQ(g.enemies[19].baseX, 488);
    EXPECT_EQ(g.enemies[19].dx, 2);
    moveFormation(&g);
    EXPECT_EQ(g.enemies[19].baseX, 488);
    EXPECT_EQ(g.enemies[19].dx, -2);
}

TEST(Formation, RectangleSpeedsUpForEverySixLost) {
    Game g = built(3);
    EXPECT_EQ(g.formationX, 1);
    EXPECT_EQ(g.formationY, 16);
    moveTimes(&g, 287);
    EXPECT_EQ(g.formationX, 288);
    EXPECT_EQ(g.formationPhase, 0);
    moveFormation(&g);
    EXPECT_EQ(g.formationX, 288);
    EXPECT_EQ(g.formationPhase, 1);
    moveFormation(&g);
    EXPECT_EQ(g.formationY, 17);
    for (int i = 0; i < 6; i++) g.enemies[i].alive = false;
    moveFormation(&g);
    EXPECT_EQ(g.formationY, 19);
    // A living enemy sits in its slot of the block.
    EXPECT_EQ(g.enemies[6].x, static_cast<float>(g.enemies[6].baseX + 288 + 8));
    EXPECT_EQ(g.enemies[6].y, static_cast<float>(g.enemies[6].baseY + 19 + 8));

    EXPECT_EQ(built(14).formationX, 2);
}

TEST(Formation, RingTurnsBackOneDegreeThenTwo) {
    Game g = built(4);
    // Enemy 0 started at angle 0: 240 right of the centre, on the centre's line.
    EXPECT_EQ(g.enemies[0].x, 248.0f + 240 + 8);
    EXPECT_EQ(g.enemies[0].y, 122.0f + 8);
    EXPECT_EQ(g.enemies[0].angle, 359);
    EXPECT_EQ(g.enemies[1].angle, 14);
    for (int i = 0; i < 12; i++) g.enemies[23 - i].alive = false;
    moveFormation(&g);
    EXPECT_EQ(g.enemies[0].angle, 358);
    g.enemies[11].alive = false;
    moveFormation(&g);
    EXPECT_EQ(g.enemies[0].angle, 356);
    EXPECT_EQ(g.enemies[1].angle, 11);
}

// Frames last six ticks; the vee runs its eight-frame cycle backward, the pictures start on frame 0
// and the pairs all change together.
TEST(Formation, AnimationCycles) {
    const struct { int32_t wave, moves, frame, sprite; } cases[] = {
        {1, 1, 2, 1002}, {1, 6, 2, 1002}, {1, 7, 3, 1001}, {9, 1, 0, 1024}, {9, 7, 7, 1025},
        {7, 1, 1, 1019}, {2, 4, 1, 1004}, {2, 5, 2, 1005}};
    for (const auto& c : cases) {
        Game g = built(c.wave);
        moveTimes(&g, c.moves);
        EXPECT_EQ(g.enemies[0].frame, c.frame) << c.wave << " after " << c.moves;
        EXPECT_EQ(g.enemies[0].sprite, c.sprite) << c.wave << " after " << c.moves;
    }
}

TEST(Formation, SweepTurnsAtItsBoundsAndStepsDown) {
    Game g = built(5);
    EXPECT_EQ(g.formationX, 3);
    moveTimes(&g, 146);
    EXPECT_EQ(g.formationX, 295);
    moveFormation(&g);
    EXPECT_EQ(g.formationX, 296);
    EXPECT_EQ(g.formationY, 18);
    EXPECT_EQ(g.formationPhase, 1);
    moveFormation(&g);
    EXPECT_EQ(g.formationX, 294);
    moveTimes(&g, 147);
    EXPECT_EQ(g.formationX, 1);
    EXPECT_EQ(g.formationY, 20);
    EXPECT_EQ(g.formationPhase, 0);
    moveTimes(&g, 100 * 149);
    EXPECT_EQ(g.formationY, 210);
}

TEST(Formation, SwayStartsAtItsLeftBound) {
    for (int32_t wave : {6, 10, 13}) {
        SCOPED_TRACE(wave);
        Game g = built(wave);
        EXPECT_EQ(g.formationX, 60);
        EXPECT_EQ(g.formationStepX, -2);
        moveFormation(&g);
        EXPECT_EQ(g.formationX, 60);
        EXPECT_EQ(g.formationStepX, 2);
        moveFormation(&g);
        EXPECT_EQ(g.formationX, 62);
    }
}

// Over a long run every formation offset sweeps exactly its own range.
TEST(Formation, FormationOffsetsStayWithinTheirBounds) {
    const struct { int32_t wave, minX, maxX, minY, maxY; } cases[] = {
        {1, 0, 0, 0, 0},       {2, 0, 0, 0, 100},     {3, 0, 288, 16, 210},  {4, 0, 0, 0, 0},
        {5, 1, 296, 16, 210},  {6, 60, 308, 0, 0},    {7, 0, 248, 16, 160},  {8, 0, 0, 0, 0},
        {10, 60, 308, 0, 0},   {11, 0, 0, -50, 80},   {12, 0, 0, 0, 100},    {14, 0, 288, 16, 210}};
    for (const auto& c : cases) {
        Game g = built(c.wave);
        int32_t minX = g.formationX, maxX = minX, minY = g.formationY, maxY = minY;
        for (int i = 0; i < 20000; i++) {
            moveFormation(&g);
            minX = std::min(minX, g.formationX);
            maxX = std::max(maxX, g.formationX);
            minY = std::min(minY, g.formationY);
            maxY = std::max(maxY, g.formationY);
        }
        EXPECT_EQ(minX, c.minX) << c.wave;
        EXPECT_EQ(maxX, c.maxX) << c.wave;
        EXPECT_EQ(minY, c.minY) << c.wave;
        EXPECT_EQ(maxY, c.maxY) << c.wave;
    }
}

TEST(Formation, FigureEightSwitchesLoopsAtTheEndOfEach) {
    Game g = built(6);
    Enemy* e = &g.enemies[0];
    e->angle = 358;
    moveFormation(&g);
    EXPECT_EQ(e->secondLoop, 1);
    EXPECT_EQ(e->angle, 359);
    EXPECT_EQ(e->baseX, 368);
    // That tick's position was still on the first loop: angle 358 on a flat loop round 128.
    EXPECT_EQ(e->x, 128.0f + 119 + 60 + 8);
    moveFormation(&g);
    EXPECT_EQ(e->angle, 356);
    e->angle = 1;
    moveFormation(&g);
    EXPECT_EQ(e->secondLoop, 0);
    EXPECT_EQ(e->angle, 0);
    EXPECT_EQ(e->baseX, 128);
}

TEST(Formation, PictureEnemiesBreakOffWhereTheyStand) {
    Game g = built(7);
    Enemy* e = &g.enemies[0];
    e->breakTimer = 1;
    e->dy = 2;
    moveFormation(&g);
    int32_t leftX = static_cast<int32_t>(e->x) - 8;
    int32_t leftY = static_cast<int32_t>(e->y) - 8;
    EXPECT_EQ(e->baseX, leftX);
    EXPECT_EQ(e->baseY, leftY);
    moveFormation(&g);
    EXPECT_EQ(e->baseX, leftX + e->dx);
    EXPECT_EQ(e->baseY, leftY + 2);
    // Free flight is held between y 16 and 260.
    e->baseY = 360;
    moveFormation(&g);
    EXPECT_EQ(e->baseY, 260);
    EXPECT_EQ(e->dy, -2);
}

TEST(Formation, VeeStartsWithItsFirstPairTwelveApart) {
    Game g = built(9);
    EXPECT_EQ(g.enemies[1].x - g.enemies[0].x, 12.0f);
    EXPECT_EQ(g.enemies[0].y, g.enemies[1].y);
}

TEST(Formation, PairsReverseDriftAndTurnTogetherAtTheBound) {
    Game g = built(8);
    Enemy* left = &g.enemies[0];
    EXPECT_EQ(left->baseX, 127);
    moveTimes(&g, 7);
    EXPECT_EQ(left->baseX, 120);
    EXPECT_EQ(left->dx, -1);
    int32_t angle = left->angle;
    moveFormation(&g);
    EXPECT_EQ(left->baseX, 120);
    EXPECT_EQ(left->dx, 1);
    EXPECT_EQ(left->dy, 2);
    EXPECT_EQ(left->angle, (angle + 2) % 360);
}

TEST(Formation, DestroyedEnemiesStandStill) {
    for (int32_t wave = 1; wave <= Waves; wave++) {
        SCOPED_TRACE(wave);
        Game g = built(wave);
        g.enemies[0].alive = false;
        Enemy before = g.enemies[0];
        moveTimes(&g, 7);
        EXPECT_EQ(std::memcmp(&before, &g.enemies[0], sizeof before), 0);
    }
}

TEST(Formation, SameSeedRebuildsTheSameWave) {
    Game first, second;
    beginTestGame(&first, 77, 7);
    beginTestGame(&second, 77, 7);
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}
