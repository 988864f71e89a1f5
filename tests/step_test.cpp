/*
 * Checks the rules of play by running step for single ticks and reading the fields of Game
 * afterwards. Most cases start from quietGame and set by hand just the fields that matter. Shots
 * in flight come from laserShot and enemyShot, which fire them in a second game and hand back a
 * copy, so a planted shot carries the fields the real firing code gives it. Since a planted shot
 * still moves during the step, it is placed one tick's travel, 5 pixels, short of its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "game/explosion.h"
#include "game/formation.h"
#include "game/movement.h"
#include "game/step.h"
#include "support/replay.h"

namespace {

// A game in play whose two enemies ride above the top edge, where no laser shot reaches them,
// and never fire; the play rules can then be watched one at a time, and losing one enemy does not
// end the wave.
Game quietGame() {
    Game g;
    beginTestGame(&g, 1);
    scene(&g, ScenePlay);
    g.enemyCount = 2;
    for (int i = 0; i < 2; i++) {
        g.enemies[i].baseY = -100;
        // The timer loses one a tick and the enemy fires at 0, so this value outlasts the few
        // hundred steps a case runs.
        g.enemies[i].fireTimer = std::numeric_limits<int32_t>::max();
    }
    return g;
}

// Adds up the flags, which hold 0 or 1. Both the ship's and the enemies' shots can be counted, as
// each array has MaxShots slots.
int activeCount(const Shot* shots) {
    int n = 0;
    for (int i = 0; i < MaxShots; i++) n += shots[i].active;
    return n;
}

// Steps once and reports whether a laser shot was fired.
bool fired(Game* g, uint64_t input) {
    // Cleared first so that a sound left from an earlier step cannot pass for a shot in this one.
    g->sounds = 0;
    step(g, input);
    return (g->sounds & SoundShot) != 0;
}

// A laser shot as the ship fires it, then carried to (x, y).
Shot laserShot(float x, float y) {
    Game g = quietGame();
    g.shipX = x;
    step(&g, InputFire);
    // The caller's x must be one the ship can stand at; if the shot left from elsewhere, this
    // fails in the calling test.
    EXPECT_EQ(g.shots[0].x, x);
    Shot shot = g.shots[0];
    shot.y = y;
    return shot;
}

// An enemy shot as the formation drops it, then carried to (x, y).
Shot enemyShot(float x, float y) {
    Game g = quietGame();
    // Enemy 0 fires on the next step while enemy 1 stays silent, so the shot is certain to be in
    // slot 0.
    g.enemies[0].fireTimer = 0;
    step(&g, 0);
    EXPECT_EQ(g.enemyShots[0].x, g.enemies[0].x);
    Shot shot = g.enemyShots[0];
    shot.x = x;
    shot.y = y;
    return shot;
}

} // namespace

TEST(Step, SceneTimersMoveOnAfterTheirTime) {
    // A scene changes on the step that would bring its timer to its length. Hyperspace lasts 110
    // steps: 108 becomes 109, and from 109 the wave intro starts at 0. The intro lasts 180 in the
    // same way.
    const struct {
        int32_t scene, timer, nextScene, nextTimer, playClock;
    } cases[] = {
        {SceneHyperspace, 108, SceneHyperspace, 109, 0},
        {SceneHyperspace, 109, SceneWaveIntro, 0, 0},
        {SceneWaveIntro, 178, SceneWaveIntro, 179, 0},
        {SceneWaveIntro, 179, ScenePlay, 0, 1}, // and plays a tick at once
        {ScenePlay, 500, ScenePlay, 501, 1},
        {ScenePause, 7, ScenePause, 8, 0},
        {SceneTitle, 0, SceneTitle, 1, 0},
        {SceneGameOver, 154, SceneGameOver, 155, 0},
    };
    for (const auto& c : cases) {
        Game g = quietGame();
        g.scene = c.scene;
        g.timer = c.timer;
        // Fire is down in every row, so the fireHeld check shows that the button is noted outside
        // play as well. That is what keeps a key held since an earlier scene from firing when play
        // begins.
        step(&g, InputFire);
        EXPECT_EQ(g.scene, c.nextScene) << c.scene << " at " << c.timer;
        EXPECT_EQ(g.timer, c.nextTimer) << c.scene << " at " << c.timer;
        EXPECT_EQ(g.playClock, c.playClock) << c.scene << " at " << c.timer;
        EXPECT_TRUE(g.fireHeld) << c.scene << " at " << c.timer;
    }
}

TEST(Step, FiringNeedsAFreshPressAndAllowsThreeShots) {
    Game g = quietGame();
    EXPECT_TRUE(fired(&g, InputFire));
    EXPECT_FALSE(fired(&g, InputFire)) << "holding fire fires once";
    EXPECT_FALSE(fired(&g, 0));
    EXPECT_TRUE(fired(&g, InputFire));
    EXPECT_FALSE(fired(&g, 0));
    EXPECT_TRUE(fired(&g, InputFire));
    EXPECT_FALSE(fired(&g, 0));
    EXPECT_FALSE(fired(&g, InputFire)) << "a fourth shot while three fly";
    EXPECT_EQ(activeCount(g.shots), 3);
    // Each shot adds 5, making 15. Cooling is due on step 1, before there is any heat to take, and
    // again 7 ticks later on step 8, which leaves 14.
    EXPECT_EQ(g.heat, 14) << "three shots, and one point cooled on the eighth tick";
    // The first shot sits at the ship's x and has flown up 5 pixels a tick.
    EXPECT_EQ(g.shots[0].x, 256.0f);
    // Eight steps have run, the firing one included: a shot already moves on the tick it is fired,
    // so it stands at 344 - 40 = 304.
    EXPECT_EQ(g.shots[0].y, 344.0f - 5 * 8);

    // A fire key held through the wave intro fires nothing until pressed again.
    Game intro = quietGame();
    scene(&intro, SceneWaveIntro);
    // The 180th step both enters play and plays a tick with fire still down, so it is the one that
    // could wrongly shoot.
    for (int i = 0; i < 180; i++) step(&intro, InputFire);
    EXPECT_EQ(intro.scene, ScenePlay);
    EXPECT_EQ(activeCount(intro.shots), 0);
}

TEST(Step, LaserCoolsAndOverheats) {
    Game g = quietGame();
    g.heat = 10;
    step(&g, 0);
    EXPECT_EQ(g.heat, 9) << "a new wave's first step cools at once";
    for (int i = 0; i < 6; i++) step(&g, 0);
    EXPECT_EQ(g.heat, 9);
    step(&g, 0);
    EXPECT_EQ(g.heat, 8) << "one point every 7 ticks";

    Game below = quietGame();
    below.heat = 34;
    // A full timer keeps cooling out of the next step, so the shot's 5 points stand alone: 34
    // gives 39, just under the limit of 40, while 35 further down reaches it.
    below.heatTimer = 7;
    EXPECT_TRUE(fired(&below, InputFire));
    EXPECT_EQ(below.heat, 39);
    EXPECT_FALSE(below.overheated);

    g.heat = 35;
    g.heatTimer = 7;
    EXPECT_TRUE(fired(&g, InputFire)) << "the shot that overheats still flies";
    EXPECT_EQ(g.heat, 40);
    EXPECT_TRUE(g.overheated);
    // Even steps press and odd ones release, so each press is a fresh one and only the overheating
    // can block it. Step 299 is a release, which makes the press on step 300 fresh too.
    for (int k = 1; k <= 299; k++) {
        ASSERT_FALSE(fired(&g, k % 2 == 0 ? InputFire : uint64_t{0})) << "blocked step " << k;
        ASSERT_EQ(g.heat, 40);
    }
    // The copy lets the 300th step be played twice: without input it shows the block lifted and
    // the heat falling again, with fire it shows a shot.
    Game idle = g;
    step(&idle, 0);
    EXPECT_EQ(idle.heat, 39);
    EXPECT_FALSE(idle.overheated);
    EXPECT_TRUE(fired(&g, InputFire)) << "the 300th step fires again";
}

TEST(Step, Steering) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With the keys, speed grows by one first and the ship then moves by the new speed, so 4
    // becomes 5 and x goes from 100 to 95. The mouse moves the ship 5 pixels when far off and 1
    // when 3 pixels away, and leaves speed as it was. The field's limits, 8 and 496, hold for
    // both: 10 - 5 gives 8, not 5.
    const struct {
        const char* what;
        float shipX;
        int32_t speed;
        uint64_t input;
        float wantX;
        int32_t wantSpeed;
    } cases[] = {
        {"right wins over left", 100, 0, InputLeft | InputRight, 101, 1},
        {"speed grows to 5", 100, 4, InputLeft, 95, 5},
        {"and no further", 100, 5, InputRight, 105, 5},
        {"clamped at the left", 10, 5, InputLeft, 8, 5},
        {"clamped at the right", 494, 5, InputRight, 496, 5},
        {"no steering stops", 100, 3, 0, 100, 0},
        {"mouse far away", 100, 3, inputWord(InputMouse, 300), 105, 3},
        {"mouse close by", 100, 3, inputWord(InputMouse, 97), 99, 3},
        {"mouse within half a pixel", 100, 3, inputWord(InputMouse, 100.4f), 100, 3},
        {"mouse over the keys", 100, 0, inputWord(InputMouse | InputRight, 50), 95, 0},
        {"mouse off the field", 494, 0, inputWord(InputMouse, 9000), 496, 0},
        {"mouse position not a number", 100, 0, inputWord(InputMouse, nan), 100, 0},
    };
    for (const auto& c : cases) {
        Game g = quietGame();
        g.shipX = c.shipX;
        g.speed = c.speed;
        step(&g, c.input);
        EXPECT_EQ(g.shipX, c.wantX) << c.what;
        EXPECT_EQ(g.speed, c.wantSpeed) << c.what;
    }
}

// The enemy shot in a laser shot's way shields the enemy behind it.
TEST(Step, LaserHitsAnEnemyShotBeforeAnEnemy) {
    for (bool shielded : {true, false}) {
        SCOPED_TRACE(shielded);
        Game g = quietGame();
        Enemy* e = &g.enemies[0];
        e->x = 100.0f;
        e->y = 200.0f;
        g.shots[0] = laserShot(107.0f, 205.0f); // meets both at (107, 200)
        // This shot is 4 pixels to the side of the laser shot and the enemy 7, both within reach,
        // so the order of the hit tests decides which is struck.
        if (shielded) g.enemyShots[0] = enemyShot(103.0f, 195.0f);
        g.sounds = 0;
        step(&g, 0);
        EXPECT_EQ(g.shots[0].active, 0);
        EXPECT_EQ(g.enemyShots[0].active, 0);
        EXPECT_EQ(e->alive, shielded);
        EXPECT_EQ(g.score, shielded ? 0 : 100);
        // 24 is the full time explode gives, so an explosion does not age on the tick that starts
        // it.
        EXPECT_EQ(g.explosions[0].timer, 24);
        EXPECT_EQ(g.explosions[0].x, shielded ? 103.0f : 100.0f);
        EXPECT_FALSE(g.explosions[0].big);
        EXPECT_TRUE(g.sounds & SoundHit);
    }
}

TEST(Step, ScoreWrapsToZeroAtTenMillion) {
    // A hit adds 100. 9999899 reaches 9999999 and stands; 9999950 would reach 10000050 and becomes
    // 0, as the excess of 50 is not carried over.
    const struct { int32_t before, after; } cases[] = {
        {9999950, 0}, {9999900, 0}, {9999899, 9999999}, {0, 100}};
    for (const auto& c : cases) {
        Game g = quietGame();
        g.score = c.before;
        g.enemies[0].x = 100.0f;
        g.enemies[0].y = 200.0f;
        g.shots[0] = laserShot(100.0f, 205.0f);
        step(&g, 0);
        EXPECT_EQ(g.score, c.after) << c.before;
    }
}

TEST(Step, ShipHitEndsTheTickAndTheShipLostSceneWaits) {
    Game g = quietGame();
    g.shipX = 200.0f;
    g.enemyShots[0] = enemyShot(205.0f, 345.0f);
    g.enemyShots[1] = enemyShot(195.0f, 340.0f); // also within reach: only the first counts
    g.shots[0] = laserShot(10.0f, 100.0f);
    // Due to fire on this very tick, so the comparison with the copy below would show it if the
    // tick ran on after the hit.
    g.enemies[0].fireTimer = 0;
    Enemy before = g.enemies[0];
    g.sounds = 0;
    step(&g, InputFire);
    EXPECT_EQ(g.scene, SceneShipLost);
    EXPECT_EQ(g.timer, 0);
    EXPECT_EQ(g.lives, 2);
    EXPECT_TRUE(g.sounds & SoundShipLost);
    EXPECT_EQ(g.enemyShots[0].active, 0);
    EXPECT_EQ(g.enemyShots[1].active, 1);
    EXPECT_TRUE(g.explosions[0].big);
    EXPECT_EQ(g.explosions[0].x, 200.0f);
    EXPECT_EQ(g.explosions[0].y, 352.0f);
    EXPECT_EQ(std::memcmp(&before, &g.enemies[0], sizeof before), 0) << "no movement or fire after the hit";
    EXPECT_TRUE(g.fireHeld);

    // The wait: explosions run on, shots and enemies stand, the fire bit is not taken.
    for (int i = 0; i < 10; i++) step(&g, 0);
    EXPECT_EQ(g.explosions[0].timer, 14);
    EXPECT_EQ(g.enemyShots[1].y, 345.0f);
    EXPECT_EQ(g.shots[0].y, 95.0f);
    EXPECT_TRUE(g.fireHeld);
    // The tick of the hit and the ten waiting ones: the play clock runs on while the ship is lost.
    EXPECT_EQ(g.playClock, 11);

    // The respawn clears the shots and plays a tick at once.
    g.enemies[0].fireTimer = std::numeric_limits<int32_t>::max();
    for (int i = 10; i < 179; i++) step(&g, 0);
    EXPECT_EQ(g.scene, SceneShipLost);
    // Heat and position are moved off their starting values so that the checks below can only pass
    // if the respawn resets them.
    g.heat = 20;
    g.shipX = 40.0f;
    step(&g, 0);
    EXPECT_EQ(g.scene, ScenePlay);
    EXPECT_EQ(g.shipX, 256.0f);
    EXPECT_EQ(g.heat, 0);
    EXPECT_EQ(activeCount(g.shots) + activeCount(g.enemyShots), 0);
    // One tick for the hit and 180 for the wait; the last of these also respawns and plays, yet
    // counts once.
    EXPECT_EQ(g.playClock, 181);
}

TEST(Step, LastShipLostEndsTheGameWithoutAPlayTick) {
    Game g = quietGame();
    g.lives = 1;
    g.enemyShots[0] = enemyShot(256.0f, 347.0f);
    step(&g, 0);
    ASSERT_EQ(g.scene, SceneShipLost);
    EXPECT_EQ(g.lives, 0);
    for (int i = 0; i < 179; i++) step(&g, 0);
    EXPECT_EQ(g.scene, SceneShipLost);
    // Read after 179 waiting steps. The 180th ends the game and must leave the clock alone,
    // whereas the step that respawns a ship adds to it.
    int32_t clock = g.playClock;
    step(&g, 0);
    EXPECT_EQ(g.scene, SceneGameOver);
    EXPECT_EQ(g.timer, 0);
    EXPECT_EQ(g.playClock, clock);
}

TEST(Step, EnemiesFireWithinTheWaveLimitAndReloadAnyway) {
    Game g;
    beginTestGame(&g, 5, 1);
    scene(&g, ScenePlay);
    for (int i = 0; i < g.enemyCount; i++) g.enemies[i].fireTimer = 0;
    g.enemies[3].fireTimer = 1;
    g.shipX = 496.0f;
    // A copy from before the step holds the same random state, so drawing from it repeats the
    // numbers step is about to use.
    Game draws = g;
    step(&g, 0);
    EXPECT_EQ(activeCount(g.enemyShots), 6);
    // Enemies 0, 1, 2, 4, 5, 6 fire; 3 only counts down.
    const int shooters[] = {0, 1, 2, 4, 5, 6};
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(g.enemyShots[k].x, g.enemies[shooters[k]].x);
        EXPECT_EQ(g.enemyShots[k].y, g.enemies[shooters[k]].y);
        EXPECT_EQ(g.enemyShots[k].vy, 5.0f);
    }
    EXPECT_EQ(g.enemies[3].fireTimer, 0);
    for (int i = 0; i < g.enemyCount; i++) {
        if (i == 3) continue;
        // One draw for each enemy whose timer had run out, in index order, whether or not the
        // limit let it fire. The reload is 30, 46, 62 or 78 ticks. A draw for enemy 3 would shift
        // all later ones.
        uint32_t r = nextRandom(&draws);
        EXPECT_EQ(g.enemies[i].fireTimer, static_cast<int32_t>(30 + 16 * (r & 3))) << i;
    }
    // Equal states mean that the tick drew nothing else.
    EXPECT_EQ(g.randomState, draws.randomState);
}

TEST(Step, ClearingAWaveBuildsTheNextAndGrantsAShipEveryFifth) {
    // The extra ship comes with clearing a wave divisible by five, and wave 14 is followed by wave
    // 1.
    const struct { int32_t wave, next; bool extra; } cases[] = {
        {1, 2, false}, {4, 5, false}, {5, 6, true}, {10, 11, true}, {14, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        Game g;
        beginTestGame(&g, 3, c.wave);
        scene(&g, ScenePlay);
        for (int i = 1; i < g.enemyCount; i++) g.enemies[i].alive = false;
        Enemy* last = &g.enemies[0];
        g.shots[0] = laserShot(last->x, last->y + 5.0f);
        // A leftover shot, heat and a half-run timer are planted so that the new wave has
        // something to clear.
        g.enemyShots[5] = enemyShot(30.0f, 30.0f);
        g.heat = 30;
        g.heatTimer = 5;
        g.shipX = 99.0f;
        g.sounds = 0;
        step(&g, InputLeft);
        EXPECT_EQ(g.scene, SceneWaveIntro);
        EXPECT_EQ(g.timer, 0);
        EXPECT_EQ(g.wave, c.next);
        EXPECT_EQ(g.extraShip, c.extra);
        EXPECT_EQ(g.lives, c.extra ? 4 : 3);
        EXPECT_EQ((g.sounds & SoundExtraShip) != 0, c.extra);
        // Waves count from 1, the pattern table from 0.
        EXPECT_EQ(g.score, pattern[c.wave - 1].points);
        EXPECT_EQ(g.heat, 0);
        EXPECT_EQ(g.heatTimer, 0);
        EXPECT_EQ(g.speed, 0);
        // The ship steered one pixel left from 99 during the tick; the new wave stops it but does
        // not put it back in the middle.
        EXPECT_EQ(g.shipX, 98.0f);
        EXPECT_EQ(g.explosions[0].timer, 0) << "the last enemy's explosion goes with the wave";
        EXPECT_EQ(activeCount(g.enemyShots), 0);
        EXPECT_GT(g.enemyCount, 0);
    }
}

TEST(Step, ExplosionsTakeTheFirstFreeSlotAndAgeOnlyInPlay) {
    Game g = quietGame();
    // Fills all slots, with x equal to the slot number, so that an explosion at 99 cannot be
    // mistaken for one of these.
    for (int i = 0; i < MaxExplosions; i++) explode(&g, static_cast<float>(i), 0.0f, false);
    explode(&g, 99.0f, 99.0f, true);
    for (const Explosion& e : g.explosions) EXPECT_NE(e.x, 99.0f) << "a 25th is dropped";
    // One tick from its end, so a single step in play frees this slot alone, and the next
    // explosion has nowhere else to go.
    g.explosions[5].timer = 1;
    scene(&g, ScenePause);
    step(&g, 0);
    EXPECT_EQ(g.explosions[5].timer, 1);
    scene(&g, ScenePlay);
    step(&g, 0);
    EXPECT_EQ(g.explosions[5].timer, 0);
    EXPECT_EQ(g.explosions[0].timer, 23);
    explode(&g, 99.0f, 99.0f, true);
    EXPECT_EQ(g.explosions[5].x, 99.0f);
    EXPECT_EQ(g.explosions[5].timer, 24);
    EXPECT_TRUE(g.explosions[5].big);
}
