// The screens of a game in progress.
#pragma once

// Draws the line shown during the hyperspace jump.
void drawHyperspace();
// Draws the enemies, shots, explosions, ship, head-up display and the scene's message box.
void drawPlay();
