// Pictures drawn into the room the text of the hall of fame, How to play and About leaves free.
// They only read the clock and the art; no text of any language reaches where they are drawn.
#pragma once

// The bestiary: every enemy design, beating its wings, right of the hall-of-fame table.
void drawBestiary();
// The ship firing at a jackdaw on the left and its heat gauge filling and cooling on the right.
void drawHelpArt();
// The magpie of the title picture with its hoard of stolen treasure under it.
void drawAboutArt();
