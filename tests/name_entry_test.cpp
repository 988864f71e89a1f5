#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/layout.h"
#include "frontend/scene_change.h"
#include "frontend/name_entry.h"
#include "frontend/runs.h"
#include "game/game.h"
#include "game/scene.h"
#include "persist/settings.h"
#include "platform/loop.h"
#include "shell/tick.h"
#include "support/input.h"
#include "text/alphabet.h"
#include "text/catalog.h"

using NameEntry = InputTest;

TEST(TypedName, FilterFoldsAndDrops) {
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"", "ab cd", "AB_CD"},
        {"", "\xc3\xa9", "\xc3\xa9"},                  // é kept as typed, lower case
        {"", "!?.,\t@", ""},                            // punctuation and blanks other than space
        {"", "\xc3\x97\xc3\xb7", ""},                   // × and ÷
        {"", "\xc5\x92\xc5\x93", "\xc5\x92"},           // Œ kept, œ not
        {"", "\xd0\x96z", "Z"},                         // other scripts skipped, not counted
        {"", "\xff\xc3", ""},                           // invalid bytes
        {"", "-_09", "-_09"},
        {"ABCDEFGHIJKLMNO", "PQ", "ABCDEFGHIJKLMNOP"},   // 16 code points at most
        {"\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89"
         "\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89",
         "\xc3\xbf\xc3\xbfX",
         "\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89"
         "\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\xbf"},
    };
    for (const Case& c : cases) {
        char name[65] = {};
        std::strcpy(name, c.before);
        typeName(name, c.typed);
        EXPECT_STREQ(name, c.after) << c.typed;
    }
}

TEST(TypedName, BackspaceRemovesWholeCodePoints) {
    char name[65] = "\xc3\x89" "A";
    eraseLast(name);
    EXPECT_STREQ(name, "\xc3\x89");
    eraseLast(name);
    EXPECT_STREQ(name, "");
    eraseLast(name);
    EXPECT_STREQ(name, "");
}

// A run of score points at wave 4 ends on the game-over screen and its screen is left.
static void endRun(int32_t score) {
    scene(&a.game, SceneGameOver);
    a.game.score = score;
    a.game.wave = 4;
    tapKey(SDL_SCANCODE_RETURN);
}

TEST_F(NameEntry, TypingThroughEventsAndSaving) {
    endRun(1200);
    ASSERT_EQ(a.game.scene, SceneNameEntry);
    EXPECT_TRUE(SDL_IsTextInputActive());
    typeText("ab c");
    typeText("d!");
    tapKey(SDL_SCANCODE_A); // keys type nothing: characters come as text
    pressKey(SDL_SCANCODE_BACKSPACE);
    pressKey(SDL_SCANCODE_BACKSPACE, 0, true);
    EXPECT_STREQ(a.typedName, "AB_C");
    tapKey(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(a.game.scene, SceneHall);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(a.settings.hallOfFame[0].score, 1200);
    EXPECT_STREQ(a.settings.hallOfFame[0].name, "AB_C");
    expectSaved();
}

TEST_F(NameEntry, TextOutsideNameEntryIsIgnored) {
    typeText("abc");
    EXPECT_STREQ(a.typedName, "");
}

TEST_F(NameEntry, EscapeStoresTheAnonymousNameOfTheLanguageInUse) {
    struct Case {
        int32_t language;
    } cases[] = {{1}, {2}};
    for (const Case& c : cases) {
        a.activeLanguage = c.language;
        endRun(300 + c.language);
        tapKey(SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(a.game.scene, SceneHall);
        EXPECT_STREQ(a.settings.hallOfFame[0].name, message(c.language, MsgAnonymous)) << c.language;
    }
    EXPECT_STREQ(a.settings.hallOfFame[1].name, "ANONYMOUS");
}

TEST_F(NameEntry, ClickOnTheSaveLineCommits) {
    endRun(50);
    typeText("x");
    clickAt(300, 204);
    clickAt(300, 227);
    EXPECT_EQ(a.game.scene, SceneNameEntry);
    clickAt(300, 226);
    EXPECT_EQ(a.game.scene, SceneHall);
    EXPECT_STREQ(a.settings.hallOfFame[0].name, "X");
}

TEST_F(NameEntry, TenthEntryTieAndScoresThatDoNotQualify) {
    for (int i = 0; i < 10; i++) {
        a.settings.hallOfFame[i].score = 1000 - 50 * i; // 1000 .. 550
        a.settings.hallOfFame[i].wave = 2;
        std::snprintf(a.settings.hallOfFame[i].name, 65, "P%d", i);
    }
    a.settings.hallOfFame[8].score = 500;
    a.settings.hallOfFame[9].score = 500;

    endRun(499);
    EXPECT_EQ(a.game.scene, SceneHall);

    endRun(500);
    ASSERT_EQ(a.game.scene, SceneNameEntry);
    typeText("new");
    tapKey(SDL_SCANCODE_RETURN);
    // Goes above both old entries of 500; the last one falls off.
    EXPECT_STREQ(a.settings.hallOfFame[8].name, "NEW");
    EXPECT_STREQ(a.settings.hallOfFame[9].name, "P8");
    EXPECT_STREQ(a.settings.hallOfFame[7].name, "P7");
    EXPECT_EQ(a.menuCursor, 0);
    expectSaved();
}

TEST_F(NameEntry, ZeroScoreIsNeverEntered) {
    endRun(0);
    EXPECT_EQ(a.game.scene, SceneHall);
    // Even committed directly, a run without points leaves the table and the file alone.
    a.game.score = 0;
    finishName();
    EXPECT_EQ(a.settings.hallOfFame[0].score, 0);
    EXPECT_EQ(savedFile(), "");
}

TEST_F(NameEntry, KeyCaptureRefusesCancelsAndStores) {
    changeScene(ScenePrefs);
    a.menuCursor = PrefsRightKey;
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(a.rebinding, BindRight);
    std::remove(path("arcade.txt").c_str());
    tapKey(SDL_SCANCODE_Z);      // bound to LEFT: refused, still waiting
    tapKey(SDL_SCANCODE_SPACE);  // bound to FIRE
    EXPECT_EQ(a.rebinding, 1);
    pressKey(SDL_SCANCODE_F, 0, true); // repeats never capture
    EXPECT_EQ(a.rebinding, 1);
    EXPECT_EQ(a.game.scene, ScenePrefs);

    const int32_t cancelling[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P, 0, 600};
    for (int32_t sc : cancelling) {
        a.rebinding = 1;
        pressKey(sc);
        EXPECT_EQ(a.rebinding, -1) << sc;
        EXPECT_EQ(a.game.scene, ScenePrefs) << sc;
    }
    EXPECT_EQ(a.settings.bindings[BindRight], SDL_SCANCODE_X);
    EXPECT_EQ(savedFile(), "");

    a.menuCursor = PrefsFireKey;
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_F);
    EXPECT_EQ(a.settings.bindings[BindFire], SDL_SCANCODE_F);
    EXPECT_EQ(a.rebinding, -1);
    expectSaved();

    // The action's own key and the arrows are accepted.
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_F);
    EXPECT_EQ(a.settings.bindings[2], 9);
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(a.settings.bindings[2], SDL_SCANCODE_LEFT);
    EXPECT_EQ(a.menuCursor, 6);
}

// A player still firing as the game ends types nothing with the fire key: not while it stays held
// from the game (repeats included), nor when pressed in the first half second; other keys type at
// once, the fire key types again after that, and a name of blanks alone is stored as anonymous.
TEST_F(NameEntry, FiringIntoNameEntryTypesNothing) {
    struct Case {
        const char* name;
        int32_t fireKey;     // the bound fire key
        const char* text;    // the text that key makes
        bool heldFromPlay;   // held down through the game-over wait
        int32_t pressedAt;   // else pressed at this tick of name entry
        const char* typed;   // the name after the key and a typed "a"
        const char* stored;  // the name stored
    } cases[] = {
        {"Space held from play", SDL_SCANCODE_SPACE, " ", true, 0, "A", "A"},
        {"F held from play", SDL_SCANCODE_F, "f", true, 0, "A", "A"},
        {"Space at once", SDL_SCANCODE_SPACE, " ", false, 0, "A", "A"},
        {"Space just inside the guard", SDL_SCANCODE_SPACE, " ", false, NameGuardTicks - 1, "A", "A"},
        {"Space after half a second", SDL_SCANCODE_SPACE, " ", false, NameGuardTicks, "____A", "____A"},
    };
    int32_t score = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(a.keys, 0, sizeof a.keys);
        a.settings.bindings[BindFire] = c.fireKey;
        scene(&a.game, ScenePlay);
        a.game.score = score += 100; // each run goes to the top
        if (c.heldFromPlay) pressKey(c.fireKey);
        scene(&a.game, SceneGameOver);
        a.game.lives = 0;
        while (a.game.scene == SceneGameOver) tick();
        ASSERT_EQ(a.game.scene, SceneNameEntry);
        a.game.timer = c.pressedAt;
        if (!c.heldFromPlay) {
            pressKey(c.fireKey);
            typeText(c.text);
        }
        for (int i = 0; i < 3; i++) {
            a.game.timer += NameGuardTicks;
            pressKey(c.fireKey, 0, true);
            typeText(c.text);
        }
        releaseKey(c.fireKey);
        typeText("a");
        EXPECT_STREQ(a.typedName, c.typed);
        tapKey(SDL_SCANCODE_RETURN);
        EXPECT_STREQ(a.settings.hallOfFame[0].name, c.stored);
    }
}

TEST_F(NameEntry, ANameOfBlanksIsAnonymous) {
    endRun(400);
    a.game.timer = NameGuardTicks;
    typeText("   ");
    EXPECT_STREQ(a.typedName, "___");
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_STREQ(a.settings.hallOfFame[0].name, "ANONYMOUS");
}

// Every letter a pad can pick is one a name keeps as it is, in every language, and the wheel goes
// round both ways.
TEST(Alphabet, EveryLetterIsKeptAsPicked) {
    for (int32_t language = 1; language <= LanguageCount; language++) {
        int32_t n = alphabetLength(language);
        EXPECT_GE(n, 38) << language;
        char first[4], last[4], around[4];
        alphabetLetter(language, 0, first);
        alphabetLetter(language, n - 1, last);
        EXPECT_STREQ(first, "A");
        EXPECT_STREQ(last, "_");
        alphabetLetter(language, -1, around);
        EXPECT_STREQ(around, last);
        alphabetLetter(language, n, around);
        EXPECT_STREQ(around, first);
        for (int32_t i = 0; i < n; i++) {
            char letter[4], name[65] = {};
            alphabetLetter(language, i, letter);
            typeName(name, letter);
            EXPECT_STREQ(name, letter) << "language " << language << " letter " << i;
        }
    }
}

// Closing the window (or SIGTERM, which SDL turns into the same quit) on the game-over or name-entry
// screen keeps a run that has earned its place, under the name typed so far; nothing else is entered.
TEST_F(NameEntry, AQuitKeepsAHallWorthyScore) {
    struct Case {
        const char* what;
        int32_t scene;
        bool practice;
        int32_t score;
        const char* typed;
        const char* kept; // the name entered, or none
    } cases[] = {
        {"game over", SceneGameOver, false, 1950, "OLD", "ANONYMOUS"},
        {"name entry, half typed", SceneNameEntry, false, 1950, "AB", "AB"},
        {"practice", SceneGameOver, true, 1950, "", nullptr},
        {"not hall-worthy", SceneGameOver, false, 100, "", nullptr},
    };
    for (const Case& c : cases) {
        clearHallOfFame();
        for (int32_t i = 0; i < HallEntries; i++) a.settings.hallOfFame[i] = {2000 - 100 * i, 3, "OTHER"};
        save();
        startRun(true, 5, c.practice ? 3 : 1);
        a.game.score = c.score;
        a.game.wave = 4;
        scene(&a.game, SceneGameOver);
        recordTick(0, false); // the run ends on the game-over screen
        scene(&a.game, c.scene);
        std::snprintf(a.typedName, sizeof a.typedName, "%s", c.typed);
        finishPlaying();
        bool entered = a.settings.hallOfFame[1].score == c.score;
        EXPECT_EQ(entered, c.kept != nullptr) << c.what;
        if (entered) {
            EXPECT_STREQ(a.settings.hallOfFame[1].name, c.kept) << c.what;
            expectSaved();
        }
    }
}
