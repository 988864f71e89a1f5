// Explosions: short markers the renderer animates; they do not touch the game.
#pragma once
#include "game/game.h"

enum { ExplosionTicks = 24 };

// Starts an explosion in the first free slot; with all slots running it is dropped.
void explode(Game* game, float x, float y, bool big);
// Runs every explosion one tick closer to its end.
void ageExplosions(Game* game);
