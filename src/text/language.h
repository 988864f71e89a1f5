// Languages of the user interface.
#pragma once
#include <cstdint>

// Language number 1..6 for a locale text such as "fr-CH" or "pt_BR"; 0 when it names none.
int32_t matchLanguage(const char* text);
// The first of the system's preferred languages that the game speaks, else English (1).
int32_t systemLanguage();
// The language to draw in for a language setting: the setting itself, or the system's for 0.
int32_t languageInUse(int32_t setting);
