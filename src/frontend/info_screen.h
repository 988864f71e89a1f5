// The how-to-play and about screens.
#pragma once

// Draws the how-to-play heading, its seven lines and the way back.
void drawHelp();
// Draws the game's name, the credit line and the way back.
void drawAbout();
