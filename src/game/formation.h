// Building each wave's enemy formation.
#pragma once
#include "game/game.h"

// Fills the enemies of the current wave; draws from the game's random sequence.
void makeFormation(Game* game);
