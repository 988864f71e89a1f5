// The preferences list.
#pragma once
#include <cstdint>

// Names of the six ship models, by shipModel; the same in every language.
extern const char* const ships[6];

// Draws the heading, the rows with their values and the highlight, and the footer.
void drawPrefs();
// Draws a list's highlight bar, label and value in row i of the preferences' places, laid out for
// the rows of the list on screen.
void drawPrefsRow(int32_t i, const char* label, const char* value);
// The preferences' answer to a press: Up and Down move, Left and Right cycle a value, Return
// chooses, Escape disarms CLEAR HIGH SCORES or goes back. While a key capture waits only Back
// (a pad's B) answers, ending it.
void prefsAction(uint32_t actions);
// The row under (x, y) of a list drawn in the preferences' places with that many rows, or -1.
int32_t prefsItemAt(int32_t rows, int32_t x, int32_t y);
// A click: the row under it is chosen.
void prefsClick(int32_t x, int32_t y);
