// The preferences list.
#pragma once
#include <cstdint>

// Names of the six ship models, by shipModel; the same in every language.
extern const char* const ships[6];

// Draws the heading, the rows with their values and the highlight, and the footer.
void drawPrefs();
// Draws a list's highlight bar, label and value in row i of the preferences' places.
void drawPrefsRow(int32_t i, const char* label, const char* value);
