// The title menu.
#pragma once

// Draws the title picture, the five menu items with the highlight, the release line and the hint.
void drawTitle();
