// Explosions as the player sees them. They are pictures only: the game's hit tests never see them.
#pragma once

// Draws every running explosion, bigger than what burst and growing as it fades.
void drawExplosions();
// While a lost ship's wait runs: a flash, then fire, smoke and the ship's own pieces flying
// apart until the next ship comes.
void drawWreck();
