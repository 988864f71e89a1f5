/*
 * Draws the title menu and turns presses and clicks into a new game, a scene change or a request
 * to quit. Both kinds of input meet in chooseTitle, which acts on a.menuCursor. The wave that Left
 * and Right pick is kept in a.practiceWave and handed on when NEW GAME is chosen. While
 * seedAwaited() holds, the menu stands still and NEW GAME shows the waiting caption.
 */
#include "frontend/title_screen.h"

#include <SDL.h>

#include <cstdio>

#include "core/state.h"
#include "frontend/credit.h"
#include "frontend/layout.h"
#include "frontend/menu_action.h"
#include "frontend/menu_list.h"
#include "frontend/panel.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "game/scene.h"
#include "online/online.h"
#include "text/catalog.h"

static void titlePicture() {
    SDL_Rect place = a.pictureRects[0];
    // place is a copy, so this fixed top edge leaves the stored rectangle as it was.
    place.y = 5;
    SDL_Texture* texture = shade(a.pictures[0][0], a.pictures[1][0]);
    if (texture) SDL_RenderCopy(a.renderer, texture, nullptr, &place);
}

// Catalog rows of the items, top to bottom.
static const int32_t captions[TitleItems] = {MsgNewGame, MsgPreferences, MsgHighScores, MsgHowToPlay, MsgQuit};

static void menuItems() {
    for (int32_t i = 0; i < TitleItems; i++) {
        bool lit = a.menuCursor == i;
        if (lit) panel(TitleBarX, TitleBarY + TitleRowStep * i, TitleBarWidth, TitleBarHeight);
        // i picks both the caption and the row, so captions must keep the order of the item
        // constants that chooseTitle switches on.
        const char* line = message(a.activeLanguage, captions[i]);
        // Left and Right on NEW GAME pick a wave reached before; past the first it is practice.
        char practice[80];
        if (i == TitleNewGame && seedAwaited()) {
            line = message(a.activeLanguage, MsgConnecting);
        } else if (i == TitleNewGame && a.practiceWave > 1) {
            std::snprintf(practice, sizeof practice, "< %s: %s %d >", message(a.activeLanguage, MsgPractice),
                          message(a.activeLanguage, MsgWave), a.practiceWave);
            // line now points into practice, which lives until the end of this pass and so
            // outlasts the drawing below.
            line = practice;
        }
        if (lit)
            centred(TitleBarY + 3 + TitleRowStep * i, line, 1, 255, 223, 100);
        else
            centred(TitleBarY + 3 + TitleRowStep * i, line, 1, 255, 255, 255);
    }
}

void drawTitle() {
    titlePicture();
    menuItems();
    char release[100];
    std::snprintf(release, sizeof release, "%s   /   %s", message(a.activeLanguage, MsgRelease), authorCredit);
    centred(342, release, 1, 177, 177, 205);
    centred(361, message(a.activeLanguage, MsgTitleHint), 1, 139, 144, 185);
}

void beginGame(bool skipHyperspace, uint32_t seed, int32_t wave) {
    startRun(skipHyperspace, seed, wave);
    // A click or fire press that started the game must not also steer or fire in it.
    a.mouseSteering = false;
    a.firePressed = false;
}

// Alt becomes the skipHyperspace of the new game. When askSeed returns false the game begins at
// once, seeded with the low 32 bits of the performance counter.
static void chooseTitle(bool alt) {
    switch (a.menuCursor) {
    case TitleNewGame:
        // With the online hall on, the game begins when the server's seed comes (online/online.h).
        if (!askSeed(alt, a.practiceWave))
            beginGame(alt, static_cast<uint32_t>(SDL_GetPerformanceCounter()), a.practiceWave);
        break;
    case TitlePreferences: changeScene(ScenePrefs); break;
    case TitleHighScores: changeScene(SceneHall); break;
    case TitleHowToPlay: changeScene(SceneHelp); break;
    case TitleQuit: a.quitRequested = true; break;
    }
}

// Values below 1 count as 1 on both sides, and the result stops at the ends without wrapping. With
// 4 as the furthest wave, a step up from 4 gives 5 and is cut to 4; a step down from 1 gives 0 and
// is raised to 1.
void stepPracticeWave(int32_t step) {
    int32_t wave = (a.practiceWave > 1 ? a.practiceWave : 1) + step;
    int32_t furthest = a.options.reachedWave > 1 ? a.options.reachedWave : 1;
    a.practiceWave = wave < 1 ? 1 : wave > furthest ? furthest : wave;
}

void titleAction(uint32_t actions, bool alt) {
    if (seedAwaited()) {
        if (actions & ActionBack) dropSeed();
        return;
    }
    // The first match wins, so a press does one thing even when it carries several actions: Back
    // goes before moving, and Up before Down.
    if (actions & ActionBack) a.quitRequested = true;
    else if (actions & (ActionUp | ActionDown)) moveListCursor(TitleItems, actions & ActionUp ? -1 : 1);
    else if (actions & (ActionChoose | ActionSpace)) chooseTitle(alt);
    else if ((actions & (ActionLeft | ActionRight)) && a.menuCursor == TitleNewGame)
        stepPracticeWave(actions & ActionLeft ? -1 : 1);
}

// Uses the same bar position and row step as menuItems, so moving the menu moves its click areas
// too.
int32_t titleItemAt(int32_t x, int32_t y) {
    return bandItem(x, y, TitleItems, TitleBarX, TitleBarY, TitleBarWidth, TitleRowStep, TitleBandMargin,
                    TitleBandTail);
}

void titleClick(int32_t x, int32_t y, bool alt) {
    int32_t item = titleItemAt(x, y);
    if (seedAwaited()) return;
    if (item < 0) return;
    // chooseTitle reads the cursor, so it has to be set first. A click beside the items returns
    // above and leaves the highlight alone.
    a.menuCursor = item;
    chooseTitle(alt);
}
