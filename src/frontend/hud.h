// The head-up display over the play field.
#pragma once

// Draws score, wave, lives, the laser heat gauge and the overheat warning.
void drawHud();
