#include "game/step.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "game/explosion.h"
#include "game/formation.h"
#include "game/movement.h"

enum {
    HyperspaceTicks = 109,
    WaveIntroTicks = 179,
    ShipLostTicks = 179,
    MaxLaserShots = 3,
    OverheatTicks = 300,
    CoolingTicks = 7,
    HeatPerShot = 5,
};

static const float ShipY = 352.0f;
static const float ShipMinX = 8.0f;
static const float ShipMaxX = 496.0f;
static const float LaserStartY = 344.0f;
static const float ShotSpeed = 5.0f;
static const int32_t ScoreLimit = 10000000;

// The ship lost scene's end: a fresh ship at the centre with a cold laser.
static void respawn(Game* game) {
    std::memset(game->shots, 0, sizeof game->shots);
    std::memset(game->enemyShots, 0, sizeof game->enemyShots);
    game->shipX = 256.0f;
    game->extraShip = false;
    game->heat = 0;
    game->overheated = false;
    game->heatTimer = 0;
    game->speed = 0;
}

// Runs the scene timers; true when the step goes on into the play stages: in play, while the ship
// is lost, and on the tick a wave intro ends. Every other scene stands.
static bool advanceScene(Game* game) {
    int32_t t = game->timer;
    game->timer = t + 1;
    int32_t value = game->scene;
    if (value == SceneHyperspace) {
        if (t >= HyperspaceTicks) scene(game, SceneWaveIntro);
        return false;
    }
    if (value == SceneWaveIntro) {
        if (t < WaveIntroTicks) return false;
        scene(game, ScenePlay);
        return true;
    }
    if (value == SceneShipLost) {
        if (t < ShipLostTicks) return true;
        respawn(game);
        scene(game, game->lives > 0 ? ScenePlay : SceneGameOver);
        return game->scene == ScenePlay;
    }
    return value == ScenePlay;
}

// The mouse pulls the ship toward its x; the keys accelerate it, right winning over left.
static void steer(Game* game, uint64_t input) {
    if (input & InputMouse) {
        float d = inputMouseX(input) - game->shipX;
        float distance = std::fabs(d);
        if (distance > 0.5f) {
            float move = distance > 5.0f ? 5.0f : 1.0f;
            game->shipX += d > 0.0f ? move : -move;
        }
    } else if (input & (InputLeft | InputRight)) {
        if (game->speed <= 4) game->speed++;
        float move = static_cast<float>(game->speed);
        game->shipX += (input & InputRight) ? move : -move;
    } else {
        game->speed = 0;
    }
    if (game->shipX < ShipMinX) game->shipX = ShipMinX;
    if (game->shipX > ShipMaxX) game->shipX = ShipMaxX;
}

// Cools the laser one tick; true while an overheat still blocks it.
static bool coolLaser(Game* game) {
    int32_t h = game->heatTimer;
    game->heatTimer = h - 1;
    if (game->overheated) {
        if (h > 1) return true;
        // The lock ends one point below full, and the next point goes a tick sooner.
        game->overheated = false;
        game->heat = HeatLimit - 1;
        game->heatTimer = CoolingTicks - 1;
        return false;
    }
    if (h <= 1) {
        if (game->heat > 0) game->heat--;
        game->heatTimer = CoolingTicks;
    }
    return false;
}

// The slots still in flight once this tick's shots have moved, in slot order. The hit tests and
// the count of enemy shots look at these few instead of every slot; a slot a hit frees on the way
// is known by its active flag, so the first match is the one a scan of every slot would find.
struct InFlight {
    int32_t lasers[MaxShots];
    int32_t laserCount;
    int32_t bombs[MaxShots];
    int32_t bombCount;
};

static Shot* freeShot(Shot* shots) {
    for (int32_t i = 0; i < MaxShots; i++) {
        if (!shots[i].active) return &shots[i];
    }
    return nullptr;
}

static int32_t activeShots(const Shot* shots) {
    int32_t n = 0;
    for (int32_t i = 0; i < MaxShots; i++) n += shots[i].active ? 1 : 0;
    return n;
}

static void launch(Shot* shot, float x, float y, float vy) {
    shot->x = x;
    shot->y = y;
    shot->vx = 0.0f;
    shot->vy = vy;
    shot->active = 1;
}

// The shot that overheats the laser still flies.
static void fireLaser(Game* game) {
    if (activeShots(game->shots) >= MaxLaserShots) return;
    Shot* shot = freeShot(game->shots);
    if (!shot) return;
    launch(shot, game->shipX, LaserStartY, -ShotSpeed);
    int32_t h0 = game->heat;
    game->heat = h0 + HeatPerShot;
    game->sounds |= SoundShot;
    if (h0 >= HeatLimit - HeatPerShot) {
        game->heat = HeatLimit;
        game->heatTimer = OverheatTicks;
        game->overheated = true;
    }
}

static void flyShots(Game* game, InFlight* flight) {
    flight->laserCount = 0;
    flight->bombCount = 0;
    for (int32_t i = 0; i < MaxShots; i++) {
        Shot* laser = &game->shots[i];
        if (laser->active) {
            laser->y += laser->vy;
            if (laser->y < 0.0f) laser->active = 0;
            else flight->lasers[flight->laserCount++] = i;
        }
        Shot* bomb = &game->enemyShots[i];
        if (bomb->active) {
            bomb->x += bomb->vx;
            bomb->y += bomb->vy;
            if (bomb->y >= 360.0f || bomb->x < 3.0f || bomb->x > 509.0f) bomb->active = 0;
            else flight->bombs[flight->bombCount++] = i;
        }
    }
}

static bool near(float ax, float ay, float bx, float by, float rangeX, float rangeY) {
    return std::fabs(ax - bx) < rangeX && std::fabs(ay - by) < rangeY;
}

// Destroys the first enemy shot the laser shot touches; true when there was one.
static bool hitEnemyShot(Game* game, const InFlight* flight, Shot* laser) {
    for (int32_t k = 0; k < flight->bombCount; k++) {
        Shot& bomb = game->enemyShots[flight->bombs[k]];
        if (!bomb.active || !near(laser->x, laser->y, bomb.x, bomb.y, 5.0f, 6.0f)) continue;
        bomb.active = 0;
        laser->active = 0;
        explode(game, bomb.x, bomb.y, false);
        game->sounds |= SoundHit;
        return true;
    }
    return false;
}

// Destroys the first living enemy the laser shot touches. The score is a seven-digit counter:
// it rolls over to 0 rather than reach eight digits.
static void hitEnemy(Game* game, Shot* laser) {
    for (int32_t i = 0; i < game->enemyCount; i++) {
        Enemy* e = &game->enemies[i];
        if (!e->alive || !near(laser->x, laser->y, e->x, e->y, 8.0f, 10.0f)) continue;
        e->alive = false;
        laser->active = 0;
        game->score += e->points;
        if (game->score >= ScoreLimit) game->score = 0;
        explode(game, e->x, e->y, false);
        game->sounds |= SoundHit;
        return;
    }
}

// Each laser shot destroys at most one thing a tick, and an enemy shot in its way shields the
// enemy behind it.
static void laserHits(Game* game, const InFlight* flight) {
    for (int32_t k = 0; k < flight->laserCount; k++) {
        Shot* laser = &game->shots[flight->lasers[k]];
        if (!hitEnemyShot(game, flight, laser)) hitEnemy(game, laser);
    }
}

// Only the first enemy shot to reach the ship counts; true when the ship is lost.
static bool shipHit(Game* game, const InFlight* flight) {
    for (int32_t k = 0; k < flight->bombCount; k++) {
        Shot& bomb = game->enemyShots[flight->bombs[k]];
        if (!bomb.active || !near(bomb.x, bomb.y, game->shipX, ShipY, 8.0f, 9.0f)) continue;
        bomb.active = 0;
        explode(game, game->shipX, ShipY, true);
        game->sounds |= SoundShipLost;
        game->lives--;
        scene(game, SceneShipLost);
        return true;
    }
    return false;
}

// Moves the formation, then lets every living enemy whose timer ran out reload and fire while the
// wave's allowance lasts. Returns the number of living enemies.
static int32_t enemyFire(Game* game, const InFlight* flight) {
    int32_t limit = enemyShotLimit(game->wave);
    // Shots only leave flight between the move and here, so the ones still flying are the count.
    int32_t n = 0;
    for (int32_t k = 0; k < flight->bombCount; k++) n += game->enemyShots[flight->bombs[k]].active ? 1 : 0;
    moveFormation(game);
    int32_t living = 0;
    for (int32_t i = 0; i < game->enemyCount; i++) {
        Enemy* e = &game->enemies[i];
        if (!e->alive) continue;
        living++;
        int32_t t = e->fireTimer;
        e->fireTimer = t - 1;
        if (t > 0) continue;
        e->fireTimer = 30 + 16 * static_cast<int32_t>(nextRandom(game) & 3);
        if (n >= limit) continue;
        Shot* bomb = freeShot(game->enemyShots);
        if (!bomb) continue;
        launch(bomb, e->x, e->y, ShotSpeed);
        n++;
    }
    return living;
}

static void endWave(Game* game) {
    game->extraShip = game->wave % 5 == 0;
    if (game->extraShip) {
        game->lives++;
        game->sounds |= SoundExtraShip;
    }
    game->wave = game->wave % Waves + 1;
    game->heat = 0;
    game->overheated = false;
    game->heatTimer = 0;
    game->speed = 0;
    // The shots and explosions lie together at the end of the record.
    std::memset(game->shots, 0, sizeof(Game) - offsetof(Game, shots));
    makeFormation(game);
    scene(game, SceneWaveIntro);
}

// One play tick. Firing reacts to presses: a held fire bit fires only on the tick it appears.
static void play(Game* game, uint64_t input, bool fire) {
    steer(game, input);
    bool blocked = coolLaser(game);
    if (fire && !blocked && !game->fireHeld) fireLaser(game);
    InFlight flight;
    flyShots(game, &flight);
    laserHits(game, &flight);
    if (shipHit(game, &flight)) return;
    if (enemyFire(game, &flight) == 0) endWave(game);
}

void step(Game* game, uint64_t input) {
    bool fire = (input & InputFire) != 0;
    if (input & InputPress) game->fireHeld = false;
    if (advanceScene(game)) {
        game->playClock++;
        ageExplosions(game);
        // While the ship is lost everything but the explosions stands, the fire bit included.
        if (game->scene == SceneShipLost) return;
        play(game, input, fire);
    }
    game->fireHeld = fire;
}
