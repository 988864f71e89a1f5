// The hall of fame's ONLINE page: the score server's ten best and the player's own runs with what the
// server made of them. Left and Right in the hall switch between it and this machine's hall.
#pragma once

// Draws the page below the hall's picture: the board, or why there is none, and the player's runs.
void drawOnlinePage();
