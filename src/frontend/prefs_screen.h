// The preferences list.
#pragma once
#include <cstdint>

// Names of the six ship models, by shipModel; the same in every language.
extern const char* const ships[6];

// Draws the heading, the eleven rows with their values and the highlight, and the footer.
void drawPrefs();
