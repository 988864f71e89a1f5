// The CONTROLS page: the keyboard's actions with a first and a second key each, the pad's with one
// button or trigger each, RESET TO DEFAULTS and BACK. Every change is saved at once.
#pragma once
#include <cstdint>

// Draws the heading, the rows with their keys and inputs, the highlight and the footer.
void drawControls();
// The page's answer to a press: Up and Down move, Left and Right pick a row's first or second key,
// Return starts a capture or acts, Escape goes back to the options. While a capture waits only
// Back answers, ending it.
void controlsAction(uint32_t actions);
// The pointer at (x, y): the row under it, and the key of it, are picked.
void controlsPoint(int32_t x, int32_t y);
// A click: the row and the key under it are chosen.
void controlsClick(int32_t x, int32_t y);
// Opens the page, on its first row.
void openControls();
