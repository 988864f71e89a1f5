/*
 * Tests languages through the application's shared state: it checks the starting conditions, steps
 * the preferences screen through every language, then takes an old preferences file through a
 * load, a save and another load. The order matters, since the stepping starts from language 0 and
 * wraps back to it before the file test. The first failed check ends the test and leaves the scene
 * and settings as they were at that moment.
 */
#include "selftest/languages.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "frontend/event.h"
#include "frontend/layout.h"
#include "frontend/scene_change.h"
#include "persist/settings.h"
#include "platform/file.h"
#include "selftest/keys.h"
#include "text/catalog.h"
#include "text/font.h"
#include "text/language.h"
#include "text/message_width.h"
#include "text/utf8.h"

// Setting 0 follows the system's language. The tags show that a region is accepted after either a
// hyphen or an underscore, and that a language without a catalog gives 0.
static bool preconditionsHold() {
    return a.settings.language == 0 && a.activeLanguage == systemLanguage() && matchLanguage("fr-CH") == 2 &&
           matchLanguage("pt_BR") == 5 && matchLanguage("de-DE") == 4 && matchLanguage("ja") == 0;
}

// A missing or empty text fails too, so a gap in a catalog is caught. One character without a
// glyph fails the whole text.
static bool drawable(const char* string) {
    if (!string || !*string) return false;
    for (uint32_t c; (c = nextCodepoint(&string)) != 0;)
        if (glyphIndex(c) < 0) return false;
    return true;
}

// Every row of the language is drawable with the pack's font and fits where the screens draw it.
static bool catalogFits(int32_t language) {
    for (int32_t row = 0; row < MessageRows; row++) {
        const char* text = message(language, row);
        if (!drawable(text) || textWidth(text, 1) > maxMessageWidth(row)) return false;
    }
    return true;
}

// Each press of Right must raise the setting by one. With six languages the presses give 1 to 6,
// and one more wraps to 0, the system's language.
static bool cyclesLanguages() {
    changeScene(ScenePrefs);
    a.menuCursor = PrefsLanguage;
    for (int32_t language = 1; language <= LanguageCount; language++) {
        tap(SDL_SCANCODE_RIGHT, 0);
        if (a.settings.language != language || a.activeLanguage != language) return false;
        // A change of the system's locale must not displace a language the player chose. The event
        // is passed on directly because the key helpers drop anything but key events from the
        // queue.
        SDL_Event changed = {};
        changed.type = SDL_LOCALECHANGED;
        event(&changed);
        if (a.activeLanguage != language || !catalogFits(language)) return false;
    }
    tap(SDL_SCANCODE_RIGHT, 0);
    return a.settings.language == 0 && a.activeLanguage == systemLanguage();
}

// The name contains a two-byte UTF-8 letter, so a load or save that mangles text beyond ASCII
// fails the final comparison.
static const char oldFile[] = "VM2 1 1 0 0 29 27 44\n1234 5 M\xC3\x9CNZE\n";

// Loads a version-2 file, saves it as version 3 with French chosen, and loads that again.
static bool roundTrips() {
    loadSettings();
    bool oldRead = a.settings.hallOfFame[0].score == 1234 && a.settings.language == 0;
    a.settings.language = LanguageFrench;
    save();
    loadSettings();
    a.activeLanguage = languageInUse(a.settings.language);
    return oldRead && a.activeLanguage == LanguageFrench && a.settings.hallOfFame[0].score == 1234 &&
           std::strcmp(a.settings.hallOfFame[0].name, "M\xC3\x9CNZE") == 0;
}

static bool preferencesSurvive(const char* folder) {
    char* path = filePath(folder, "arcade.txt");
    FILE* file = fileOpen(path, "w");
    if (!file) {
        std::free(path);
        return false;
    }
    bool written = std::fwrite(oldFile, 1, sizeof oldFile - 1, file) == sizeof oldFile - 1;
    // fclose stands first so that the file is closed even after a failed write; its result counts
    // because buffered bytes may only fail to be written here.
    written = std::fclose(file) == 0 && written;
    a.prefPath = SDL_strdup(folder);
    bool ok = written && a.prefPath && roundTrips();
    fileRemove(path);
    std::free(path);
    SDL_free(a.prefPath);
    a.prefPath = nullptr;
    if (!ok) return false;
    // The test file is deleted and prefPath cleared by now, so this load cannot pick the file up
    // again.
    loadSettings();
    a.activeLanguage = languageInUse(a.settings.language);
    return true;
}

bool testLanguages(const char* folder) {
    if (!preconditionsHold() || !cyclesLanguages()) return false;
    if (folder && !preferencesSurvive(folder)) return false;
    changeScene(SceneTitle);
    return true;
}
