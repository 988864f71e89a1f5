#include "frontend/name_entry.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "core/state.h"
#include "frontend/controls.h"
#include "frontend/menu_action.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "game/scene.h"
#include "online/online.h"
#include "persist/settings.h"
#include "text/alphabet.h"
#include "text/catalog.h"
#include "text/utf8.h"

bool qualifies(int32_t score) {
    return score > 0 && score >= a.settings.hallOfFame[9].score;
}

// Blanks are typed as "_": a name of nothing else is no name.
static bool onlyBlanks(const char* name) {
    while (*name == '_') name++;
    return *name == 0;
}

const char* runName() {
    return onlyBlanks(a.typedName) ? message(a.activeLanguage, MsgAnonymous) : a.typedName;
}

void completeRun() {
    // A practice run is not a whole game: it never enters the hall.
    if (qualifies(a.game.score) && !practiceRun()) {
        a.typedName[0] = 0;
        a.wheelLetter = 0;
        a.fireIntoName = controlHeld(ControlFire);
        a.dropText = false;
        SDL_StartTextInput();
        changeScene(SceneNameEntry);
    } else {
        // Not the hall's here, but maybe the server's: under the name typed last.
        sendRun(runName());
        changeScene(SceneHall);
    }
}

// The name goes into the hall-of-fame file as one blank-separated word and is drawn with the
// game's font, so only what that font has and no white space is kept.
static bool keptAsTyped(uint32_t cp) {
    if ((cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || cp == '-' || cp == '_') return true;
    return cp == 0x152 || (cp >= 0xC0 && cp <= 0xFF && cp != 0xD7 && cp != 0xF7);
}

static int32_t countCodepoints(const char* s) {
    int32_t n = 0;
    while (nextCodepoint(&s)) n++;
    return n;
}

void typeName(char* name, const char* typed) {
    int32_t n = countCodepoints(name);
    size_t len = std::strlen(name);
    const char* cursor = typed;
    while (n < NameCodepoints && *cursor) {
        uint32_t cp = nextCodepoint(&cursor);
        if (cp == ' ') cp = '_';
        if (cp >= 'a' && cp <= 'z') cp = cp - 'a' + 'A';
        if (!keptAsTyped(cp)) continue;
        // Written back in its shortest form, which is how valid input arrives, so a name
        // never needs more than two bytes a code point.
        if (cp < 0x80) {
            name[len++] = static_cast<char>(cp);
        } else {
            name[len++] = static_cast<char>(0xC0 | (cp >> 6));
            name[len++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
        n++;
    }
    name[len] = 0;
}

void eraseLast(char* name) {
    size_t len = std::strlen(name);
    if (len == 0) return;
    size_t p = len - 1;
    while (p > 0 && (static_cast<uint8_t>(name[p]) & 0xC0) == 0x80) p--;
    name[p] = 0;
}

void nameFireKey(bool repeat) {
    bool early = !repeat && a.game.timer < NameGuardTicks;
    if (early) a.fireIntoName = true; // and its repeats while it stays down
    if (a.fireIntoName) a.dropText = true;
}

void nameText(const char* typed) {
    if (a.dropText) {
        a.dropText = false;
        return;
    }
    typeName(a.typedName, typed);
}

static void stepLetter(int32_t step) {
    int32_t n = alphabetLength(a.activeLanguage);
    a.wheelLetter = (a.wheelLetter + n + step) % n;
}

// A pad's A may still be pressed by a player firing as the game ended.
static void pickLetter() {
    if (a.game.timer < NameGuardTicks) return;
    char letter[4];
    alphabetLetter(a.activeLanguage, a.wheelLetter, letter);
    typeName(a.typedName, letter);
}

void nameAction(uint32_t actions) {
    if (actions & ActionPick) pickLetter();
    else if (actions & ActionErase) eraseLast(a.typedName);
    else if (actions & (ActionChoose | ActionBack)) finishName();
    else if (actions & (ActionLeft | ActionUp)) stepLetter(-1);
    else if (actions & (ActionRight | ActionDown)) stepLetter(1);
}

// The band of the ENTER TO SAVE line under the typed name.
void nameClick(int32_t y) {
    if (y >= 205 && y <= 226) finishName();
}

void gameOverAction(uint32_t actions) {
    if (actions & (ActionChoose | ActionBack | ActionLeave | ActionFire)) completeRun();
}

// A new score equal to an old one goes above it: of two equal runs the newer is listed first.
static int32_t placeFor(int32_t score) {
    for (int32_t i = 0; i < 10; i++)
        if (a.settings.hallOfFame[i].score <= score) return i;
    return -1;
}

// Where finishName puts the run: ahead of an equal score, as the table is filled.
int32_t rankReached(int32_t score) {
    int32_t place = qualifies(score) ? placeFor(score) : -1;
    return place + 1;
}

void keepScoreAtQuit() {
    if (a.replays.watch.on) return;
    if (a.game.scene == SceneGameOver && a.replays.recording.ended && qualifies(a.game.score) && !practiceRun()) {
        a.typedName[0] = 0;
        finishName();
    } else if (a.game.scene == SceneNameEntry) {
        finishName();
    }
}

void finishName() {
    SDL_StopTextInput();
    int32_t score = a.game.score;
    int32_t i = placeFor(score);
    if (score > 0 && i >= 0) {
        HighScore* table = a.settings.hallOfFame;
        HighScore before[HallEntries];
        std::memcpy(before, table, sizeof before);
        std::memmove(&table[i + 1], &table[i], sizeof(HighScore) * (9 - i));
        HighScore* entry = &table[i];
        std::memset(entry, 0, sizeof *entry);
        entry->score = score;
        entry->wave = a.game.wave;
        std::snprintf(entry->name, sizeof entry->name, "%s", runName());
        keepHallReplay(entry);
        save();
        dropFallenHallReplays(before);
    }
    sendRun(runName());
    changeScene(SceneHall);
}
