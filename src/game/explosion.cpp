/*
 * A nonzero timer marks a slot as taken; ageing counts it down to 0, which frees the slot again.
 */
#include "game/explosion.h"

void explode(Game* game, float x, float y, bool big) {
    for (Explosion& e : game->explosions) {
        if (e.timer != 0) continue;
        e.x = x;
        e.y = y;
        e.timer = ExplosionTicks;
        e.big = big;
        return;
    }
}

void ageExplosions(Game* game) {
    for (Explosion& e : game->explosions) {
        if (e.timer > 0) e.timer--;
    }
}
