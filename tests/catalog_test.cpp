#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "support/fixture.h"
#include "text/catalog.h"
#include "text/font.h"
#include "text/utf8.h"

// Greatest width of each row in font pixels at scale 1, from where the screens draw it.
static int32_t widthLimit(int32_t row) {
    switch (row) {
    case 0: case 1: case 2: case 3: case 4: return 180; // title-menu items
    case 5: return 120;                                  // release line, the credit follows
    case 7: return 186;                                  // hall heading at scale 2 inside its 372-pixel box
    case 10: case 40: return 244;                        // headings at scale 2
    case 11: case 12: case 15: case 18: case 23: case 25: case 27: case 29: case 30:
        return 200;                                      // preference labels from x 100 end by the values at x 300
    case 13: case 14: case 17: case 19: case 20: case 21: case 22: case 26: case 28:
    case 54: case 55: case 56: case 57: case 58:
        return 124;                                      // values from x 300 end inside the bar at x 424
    case 16: return 121;                                 // GRAYSCALE value
    case 24: return 130;                                 // key prompt; the French one reaches 2 pixels past the bar
    case 39: return 240;                                 // the credit follows on the same line
    case 42: case 43: case 44: return 72;                // head-up display labels on one line with numbers
    case 45: return 105;                                 // heat label left of the gauge at x 126
    case 46: return 240;                                 // from x 252 right of the gauge
    case 47: case 48: case 49: case 51: case 52: return 366; // lines of the message box ("%d" stands for two digits)
    case 50: return 183;                                 // GAME OVER at scale 2 in the message box
    case 53: return 96;                                  // stands for a name, 16 characters at most
    }
    return 488; // centred lines of a whole screen, with a margin
}

// Lower-case letters of the font: ASCII a..z and Latin-1 ß..ÿ except ÷.
static bool lowerCase(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }

static size_t count(const std::string& haystack, const char* needle) {
    size_t n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) n++;
    return n;
}

// A font six pixels wide in every slot, as both packs have.
class Catalog : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        for (Glyph& glyph : a.glyphs) glyph.advance = 6;
    }
};

TEST_F(Catalog, EveryCellIsDrawableCapitalisedAndFitsItsPlace) {
    for (int32_t language = 1; language <= LanguageCount; language++) {
        for (int32_t row = 0; row < MessageRows; row++) {
            SCOPED_TRACE("language " + std::to_string(language) + " row " + std::to_string(row));
            const std::string cell = message(language, row);
            EXPECT_FALSE(cell.empty());
            std::string placeholderFree = cell;
            if (row == 47) placeholderFree.erase(placeholderFree.find("%d"), 2);
            EXPECT_EQ(count(cell, "%"), row == 47 ? 1u : 0u) << cell;
            EXPECT_EQ(count(cell, "%d"), row == 47 ? 1u : 0u) << cell;
            const char* cursor = placeholderFree.c_str();
            while (uint32_t c = nextCodepoint(&cursor)) {
                EXPECT_GE(glyphIndex(c), 0) << cell << " U+" << std::hex << c;
                EXPECT_FALSE(lowerCase(c)) << cell;
            }
            EXPECT_LE(textWidth(cell.c_str(), 1), widthLimit(row)) << cell;
        }
        EXPECT_LE(textWidth(languageName(language), 1), 124) << languageName(language);
        EXPECT_NE(std::strstr(message(language, 29), "VOID MAGPIE"), nullptr);
    }
}

TEST_F(Catalog, LookupsFallBackToEnglish) {
    EXPECT_STREQ(message(0, 0), "NEW GAME");
    EXPECT_STREQ(message(7, 0), "NEW GAME");
    EXPECT_STREQ(message(-1, 0), "NEW GAME");
    EXPECT_STREQ(message(3, 28), "¿CONFIRMAR?");
    EXPECT_STREQ(message(2, 47), "PRÉPARE-TOI : VAGUE %d");
    const char* names[] = {"", "English", "Français", "Español", "Deutsch", "Português", "Italiano", ""};
    for (int32_t language = 0; language <= 7; language++) EXPECT_STREQ(languageName(language), names[language]);
    EXPECT_STREQ(languageName(-1), "");
}

TEST_F(Catalog, SharedRowsAgreeWhereTheLanguagesUseOneWord) {
    // PREFERENCES and its screen heading are one word except in English; HIGH SCORES and
    // the hall heading differ only in Portuguese and Italian.
    for (int32_t language = 1; language <= LanguageCount; language++) {
        SCOPED_TRACE(language);
        EXPECT_EQ(std::string(message(language, 1)) == message(language, 10), language != 1);
        EXPECT_EQ(std::string(message(language, 2)) == message(language, 7), language < 5);
    }
}

TEST_F(RendererTest, KeyNamesFromTheCatalogOrThePlatform) {
    const struct {
        int32_t scancode;
        const char* english;
        const char* german;
    } cases[] = {
        {SDL_SCANCODE_RETURN, "ENTER", "ENTER"},          {SDL_SCANCODE_KP_ENTER, "ENTER", "ENTER"},
        {SDL_SCANCODE_BACKSPACE, "BACKSPACE", "RÜCKTASTE"}, {SDL_SCANCODE_SPACE, "SPACE", "LEERTASTE"},
        {SDL_SCANCODE_RIGHT, "RIGHT", "RECHTS"},          {SDL_SCANCODE_LEFT, "LEFT", "LINKS"},
        {SDL_SCANCODE_DOWN, "DOWN", "UNTEN"},             {SDL_SCANCODE_UP, "UP", "OBEN"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(keyName(1, c.scancode), c.english) << c.scancode;
        EXPECT_STREQ(keyName(4, c.scancode), c.german) << c.scancode;
        EXPECT_STREQ(keyName(0, c.scancode), c.english) << c.scancode;
    }
    EXPECT_STREQ(keyName(2, SDL_SCANCODE_BACKSPACE), "RETOUR ARRIÈRE");
    // Every other key keeps the platform's own name, untranslated.
    EXPECT_STREQ(keyName(1, SDL_SCANCODE_Z), "Z");
    EXPECT_STREQ(keyName(4, SDL_SCANCODE_Z), "Z");
    EXPECT_STREQ(keyName(3, SDL_SCANCODE_LSHIFT), SDL_GetKeyName(SDLK_LSHIFT));
}
