#include "text/language.h"

#include <SDL.h>

// Two-letter codes in language-number order, starting at 1.
static const char* const codes[] = {"en", "fr", "es", "de", "pt", "it"};

static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int32_t matchLanguage(const char* text) {
    if (!text || !text[0] || !text[1]) return 0;
    // Only a bare two-letter code, or one followed by a region or script, names a language.
    if (text[2] != '\0' && text[2] != '_' && text[2] != '-') return 0;
    for (int32_t i = 0; i < 6; i++) {
        if (lower(text[0]) == codes[i][0] && lower(text[1]) == codes[i][1]) return i + 1;
    }
    return 0;
}

int32_t systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return 1;
    int32_t found = 0;
    for (const SDL_Locale* entry = locales; entry->language && !found; entry++) {
        found = matchLanguage(entry->language);
    }
    SDL_free(locales);
    return found ? found : 1;
}

int32_t languageInUse(int32_t setting) { return setting ? setting : systemLanguage(); }
