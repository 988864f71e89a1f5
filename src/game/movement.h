// Moving the formation one tick, and the enemies' shot allowance.
#pragma once
#include <cstdint>

#include "game/game.h"

// Moves the formation's own offset, then animates and places every living enemy.
void moveFormation(Game* game);
// How many enemy shots the wave may have in flight at once.
int32_t enemyShotLimit(int32_t wave);
// (120 cos a, 120 sin a) in whole pixels for any whole angle in degrees, from the quarter-circle table.
void circle(int32_t angle, int32_t* u, int32_t* v);
