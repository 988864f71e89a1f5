/*
 * Holds the message catalog to the limits of the font and the screens: each cell of each language
 * is decoded, looked up in the glyph table and measured against the width allowed for its row, so
 * a translation that cannot be drawn or does not fit fails here. The Catalog fixture sets the
 * glyph advances itself, which lets the text be measured without loading a pack. The remaining
 * cases pin the lookups at and beyond the ends of the language range, the rows that share a
 * wording, and the key names, which run on the RendererTest fixture instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "support/fixture.h"
#include "text/catalog.h"
#include "text/font.h"
#include "text/message_width.h"
#include "text/utf8.h"

// Lower-case letters of the font: ASCII a..z and Latin-1 ß..ÿ except ÷.
static bool lowerCase(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }

// The search resumes one byte after each hit, so overlapping matches count too.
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
            // The wave's number, and the names of the keys bound, are put in by the screens.
            size_t numbers = row == MsgPrepareForWave ? 1 : 0;
            size_t names = row == MsgHelpBoundKeys ? 3 : row == MsgHelpBoundPause ? 2 : row == MsgReplayBoundKeys ? 1 : 0;
            // The placeholders have to go before the letter check, since their own d and s are
            // lower case. The width is still measured on the whole cell, placeholders included.
            std::string placeholderFree = cell;
            for (const char* placeholder : {"%d", "%s"})
                for (size_t at; (at = placeholderFree.find(placeholder)) != std::string::npos;)
                    placeholderFree.erase(at, 2);
            // Counting the bare sign as well rules out any other conversion: a stray %i or a
            // doubled %% would raise this count but neither of the two below.
            EXPECT_EQ(count(cell, "%"), numbers + names) << cell;
            EXPECT_EQ(count(cell, "%d"), numbers) << cell;
            EXPECT_EQ(count(cell, "%s"), names) << cell;
            const char* cursor = placeholderFree.c_str();
            while (uint32_t c = nextCodepoint(&cursor)) {
                EXPECT_GE(glyphIndex(c), 0) << cell << " U+" << std::hex << c;
                EXPECT_FALSE(lowerCase(c)) << cell;
            }
            EXPECT_LE(textWidth(cell.c_str(), 1), maxMessageWidth(row)) << cell;
        }
        EXPECT_LE(textWidth(languageName(language), 1), 124) << languageName(language);
        EXPECT_NE(std::strstr(message(language, 29), "VOID MAGPIE"), nullptr);
    }
}

TEST_F(Catalog, LookupsFallBackToEnglish) {
    EXPECT_STREQ(message(0, 0), "NEW GAME");
    // Languages run from 1 to 6, so 0, 7 and -1 probe both sides of the range.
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
        // The string wrapper makes == compare the text and not two pointers. The expected side is
        // exact both ways: language 1 must differ, and 2 to 6 must match.
        EXPECT_EQ(std::string(message(language, 1)) == message(language, 10), language != 1);
        // Languages 1 to 4 must match, while 5 and 6 must differ.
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
        {SDL_SCANCODE_ESCAPE, "ESC", "ESC"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(keyName(1, c.scancode), c.english) << c.scancode;
        EXPECT_STREQ(keyName(4, c.scancode), c.german) << c.scancode;
        // Language 0 has no names of its own and must give the English ones.
        EXPECT_STREQ(keyName(0, c.scancode), c.english) << c.scancode;
    }
    EXPECT_STREQ(keyName(2, SDL_SCANCODE_BACKSPACE), "RETOUR ARRIÈRE");
    // Every other key keeps the platform's own name, untranslated.
    EXPECT_STREQ(keyName(1, SDL_SCANCODE_Z), "Z");
    EXPECT_STREQ(keyName(4, SDL_SCANCODE_Z), "Z");
    // keyName takes a scancode but SDL_GetKeyName takes a keycode, hence the two different
    // constants for one key.
    EXPECT_STREQ(keyName(3, SDL_SCANCODE_LSHIFT), SDL_GetKeyName(SDLK_LSHIFT));
}
