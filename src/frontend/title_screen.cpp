#include "frontend/title_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/credit.h"
#include "frontend/layout.h"
#include "frontend/panel.h"
#include "text/catalog.h"

static void titlePicture() {
    SDL_Rect place = a.pictureRects[0];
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
        const char* line = message(a.activeLanguage, captions[i]);
        // Left and Right on NEW GAME pick a wave reached before; past the first it is practice.
        char practice[80];
        if (i == TitleNewGame && a.practiceWave > 1) {
            std::snprintf(practice, sizeof practice, "< %s: %s %d >", message(a.activeLanguage, MsgPractice),
                          message(a.activeLanguage, MsgWave), a.practiceWave);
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
