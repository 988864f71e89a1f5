// The how-to-play and about screens.
#pragma once
#include <cstdint>

// Draws the how-to-play heading, its seven lines and the way back.
void drawHelp();
// Draws the game's name, the credit line and the way back.
void drawAbout();
// Return, Escape or a click leaves how-to-play for the title.
void helpAction(uint32_t actions);
void helpClick();
// Return, Escape or a click leaves about for the preferences.
void aboutAction(uint32_t actions);
void aboutClick();
