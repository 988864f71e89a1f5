/*
 * Checks that a locale name picks one of the languages numbered 1 to 6, with 0 for none, and that
 * a setting of 0 follows the system. SystemLocale saves LANG and LANGUAGE before a test and puts
 * them back after it, so a test can set both freely.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "text/language.h"

TEST(Language, MatchesTwoLetterCodesWithAnyRegion) {
    // What follows a hyphen or underscore is ignored, so es-419 gives 3. In eng and fr.UTF-8 the
    // two letters are followed by something else, which gives 0.
    const struct {
        const char* text;
        int32_t language;
    } cases[] = {
        {"fr-CH", 2}, {"pt_BR", 5}, {"de-DE", 4}, {"ja", 0},   {"EN", 1},      {"es-419", 3}, {"It", 6},
        {"en", 1},    {"eng", 0},   {"english", 0}, {"fr.UTF-8", 0}, {"e", 0}, {"", 0},     {nullptr, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(matchLanguage(c.text), c.language) << (c.text ? c.text : "(absent)");
}

// On Linux the platform builds the preferred locales from LANG, then the list in LANGUAGE.
class SystemLocale : public testing::Test {
protected:
    void SetUp() override {
        save("LANG", &lang);
        save("LANGUAGE", &language);
    }
    void TearDown() override {
        restore("LANG", lang);
        restore("LANGUAGE", language);
    }
    static void set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

private:
    // Absent is kept apart from empty, so that a variable that was not there is unset again.
    struct Saved {
        bool present = false;
        std::string value;
    };
    static void save(const char* name, Saved* saved) {
        const char* value = std::getenv(name);
        saved->present = value != nullptr;
        // Copied, because a later setenv may change the text getenv points to.
        if (value) saved->value = value;
    }
    static void restore(const char* name, const Saved& saved) { set(name, saved.present ? saved.value.c_str() : nullptr); }
    Saved lang, language;
};

TEST_F(SystemLocale, FirstSpokenLanguageOfThePreferredList) {
    const struct {
        const char* lang;
        const char* language;
        int32_t expected;
    } cases[] = {
        {"ja_JP.UTF-8", "de_DE:en", 4}, // Japanese is skipped
        {"ja_JP.UTF-8", nullptr, 1},    // nothing spoken: English
        {nullptr, nullptr, 1},          // no list at all
        {"C.UTF-8", nullptr, 1},
        {"pt_PT.UTF-8", "it", 5},
        {nullptr, "xx:it_IT:fr", 6},
    };
    for (const auto& c : cases) {
        set("LANG", c.lang);
        set("LANGUAGE", c.language);
        // LANG comes before LANGUAGE: pt_PT with it gives 5, not 6.
        EXPECT_EQ(systemLanguage(), c.expected) << (c.lang ? c.lang : "-") << " / " << (c.language ? c.language : "-");
    }
}

TEST_F(SystemLocale, ASettingOfZeroFollowsTheSystemAndAnyOtherIsKept) {
    set("LANGUAGE", nullptr);
    set("LANG", "it_IT.UTF-8");
    EXPECT_EQ(languageInUse(0), 6);
    EXPECT_EQ(languageInUse(3), 3);
    set("LANG", "fr_FR.UTF-8");
    // The system is asked again at this call, so the new LANG turns 6 into 2.
    EXPECT_EQ(languageInUse(0), 2);
    EXPECT_EQ(languageInUse(3), 3);
}
