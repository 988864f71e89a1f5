#include "game/formation.h"

// Placeholder until the formations land: an empty wave.
void makeFormation(Game* game) {
    game->enemyCount = 0;
}
