#include "frontend/hall_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/layout.h"
#include "frontend/panel.h"
#include "frontend/runs.h"
#include "frontend/vignettes.h"
#include "text/catalog.h"
#include "text/font.h"

void hallHeading(const char* line) {
    if (textWidth(line, 3) < 297)
        centred(36, line, 3, 255, 225, 147);
    else
        centred(42, line, 2, 255, 225, 147);
}

// The classic hall picture has the English heading painted in, so classic English shows it
// alone; other languages get a plain box with their own heading, and the remastered picture
// carries no words, so it always gets the heading on top.
static void hallTitle() {
    bool remastered = a.backdrop[0] != nullptr;
    bool english = a.activeLanguage == LanguageEnglish;
    if (remastered || english) {
        SDL_Texture* texture = shade(a.pictures[0][1], a.pictures[1][1]);
        SDL_Rect place = a.pictureRects[1];
        place.y = 15;
        if (texture) SDL_RenderCopy(a.renderer, texture, nullptr, &place);
    } else {
        panel(70, 24, 372, 60);
    }
    if (remastered || !english) hallHeading(message(a.activeLanguage, MsgHallHeading));
}

// A picked row is lit like a menu bar; a row that has a replay is marked.
static void pickMark(int32_t row, int32_t y) {
    if (!(a.replays.hallReplays & (1u << row))) return;
    if (a.replays.hallPick == row) panel(HallRowLeft, y - 3, HallRowRight - HallRowLeft, HallRowStep - 1);
    text(HallRowLeft + 2, y, ">", 1, 255, 223, 100);
}

static void hallRow(int32_t rank, const HighScore* entry) {
    int32_t y = HallRowTop + HallRowStep * (rank - 1);
    pickMark(rank - 1, y);
    char item[64];
    std::snprintf(item, sizeof item, "%02d", rank);
    text(86, y, item, 1, 225, 230, 255);
    if (entry->score == 0) {
        text(116, y, "---", 1, 225, 230, 255);
        return;
    }
    text(116, y, entry->name, 1, 225, 230, 255);
    std::snprintf(item, sizeof item, "%06d  %s %d", entry->score, message(a.activeLanguage, MsgWave), entry->wave);
    text(236, y, item, 1, 225, 230, 255);
}

void drawHall() {
    hallTitle();
    centred(104, message(a.activeLanguage, MsgHallOfFame), 1, 255, 220, 113);
    for (int32_t rank = 1; rank <= 10; rank++) hallRow(rank, &a.settings.hallOfFame[rank - 1]);
    if (a.replays.hallReplays & (1u << LastRunRow)) {
        int32_t y = HallRowTop + HallRowStep * LastRunRow;
        pickMark(LastRunRow, y);
        text(116, y, message(a.activeLanguage, MsgLastRun), 1, 173, 174, 231);
    }
    if (a.replays.hallReplays) centred(117, message(a.activeLanguage, MsgHallPick), 1, 173, 174, 231);
    drawBestiary();
    centred(346, message(a.activeLanguage, MsgGoBack), 1, 255, 220, 113);
}
