// The hall of fame.
#pragma once

// Draws the picture or the title box, the heading, the ten entries and the way back.
void drawHall();
// Draws a heading centred at scale 3, or at scale 2 a little lower when it is 297 pixels or wider at scale 3.
void hallHeading(const char* line);
