#include "frontend/hall_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/blink.h"
#include "frontend/layout.h"
#include "frontend/menu_action.h"
#include "frontend/online_page.h"
#include "frontend/panel.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/vignettes.h"
#include "game/scene.h"
#include "online/online.h"
#include "replay/replay_fault.h"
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

// A row that has a replay carries one mark, a small play sign right of the bar's accent; the
// picked row is lit like a menu bar, its sign in gold.
static void pickMark(int32_t row, int32_t y) {
    if (!(a.replays.hallReplays & (1u << row))) return;
    bool picked = a.replays.hallPick == row;
    if (picked) panel(HallRowLeft, y - 3, HallRowRight - HallRowLeft, HallRowStep - 1);
    for (int32_t i = 0; i < 4; i++) {
        if (picked) fill(HallRowLeft + 6 + i, y + 1 + i, 1, 8 - 2 * i, 255, 223, 100);
        else fill(HallRowLeft + 6 + i, y + 1 + i, 1, 8 - 2 * i, 150, 150, 190);
    }
}

// The footer says what Return does: with a replay picked it watches it, else it goes back. In
// the attract mode's turn any key gives the title back, which the footer says, blinking.
static void hallFooter() {
    if (a.attract.turn == AttractHall) {
        if (blinkOn(a.attract.ticks)) centred(346, message(a.activeLanguage, MsgPressAnyKey), 1, 255, 255, 255);
        return;
    }
    int32_t row = a.replays.hallPick >= 0 ? MsgHallWatch : MsgGoBack;
    centred(346, message(a.activeLanguage, row), 1, 255, 220, 113);
}

// The sign after the name of a run played with assists, which the help screen explains.
static void assistedSign(int32_t row, int32_t x, int32_t y, const char* name) {
    if (a.replays.hallAssisted & (1u << row)) text(x + textWidth(name, 1) + 3, y, "+", 1, 255, 160, 90);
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
    assistedSign(rank - 1, 116, y, entry->name);
    std::snprintf(item, sizeof item, "%06d  %s %d", entry->score, message(a.activeLanguage, MsgWave), entry->wave);
    text(236, y, item, 1, 225, 230, 255);
}

// A last run that was kept is named, marked only when it can be watched: one whose file is damaged
// or of another version can still be chosen, to be told why it cannot be watched.
static bool lastRunShown() {
    ReplayFault fault = a.replays.hallFaults[LastRunRow];
    return (a.replays.hallReplays & (1u << LastRunRow)) || (fault != ReplayOk && fault != ReplayMissing);
}

// Why a chosen row's replay cannot be watched, in the words of the hall's box.
static int32_t faultMessage(ReplayFault fault) {
    switch (fault) {
    case ReplayOk:
    case ReplayMissing: return MsgNoReplayKept;
    case ReplayUnreadable: return MsgReplayUnreadable;
    case ReplayEmpty: return MsgReplayEmpty;
    case ReplayDamaged: return MsgReplayDamaged;
    case ReplayOtherRules: return MsgReplayOtherVersion;
    }
    return MsgNoReplayKept;
}

// Over the table, where the play screens have their message box: why the row chosen last cannot be
// watched, and how the box is closed.
static void refusalBox() {
    panel(63, 158, 386, 69);
    centred(177, message(a.activeLanguage, faultMessage(a.replays.hallRefusal)), 1, 255, 230, 119);
    centred(197, message(a.activeLanguage, MsgReplayBoxClose), 1, 173, 174, 231);
}

void drawHall() {
    hallTitle();
    if (a.online.onlinePage) {
        drawOnlinePage();
        return;
    }
    centred(104, message(a.activeLanguage, MsgHallOfFame), 1, 255, 220, 113);
    for (int32_t rank = 1; rank <= 10; rank++) hallRow(rank, &a.settings.hallOfFame[rank - 1]);
    if (lastRunShown()) {
        int32_t y = HallRowTop + HallRowStep * LastRunRow;
        pickMark(LastRunRow, y);
        text(116, y, message(a.activeLanguage, MsgLastRun), 1, 173, 174, 231);
        assistedSign(LastRunRow, 116, y, message(a.activeLanguage, MsgLastRun));
    }
    if (a.replays.hallReplays) centred(117, message(a.activeLanguage, MsgHallPick), 1, 173, 174, 231);
    drawBestiary();
    hallFooter();
    if (onlineOn() && a.attract.turn != AttractHall) {
        char other[80];
        std::snprintf(other, sizeof other, "<  %s  >", message(a.activeLanguage, MsgOnline));
        centred(361, other, 1, 173, 174, 231);
    }
    if (a.replays.hallRefusal != ReplayOk) refusalBox();
}

// The hall opens on this machine's page again next time.
static void leaveHall() {
    a.online.onlinePage = false;
    changeScene(SceneTitle);
}

// Left or Right: this machine's hall or the server's; the server is asked afresh each time.
static void turnPage() {
    a.online.onlinePage = !a.online.onlinePage;
    a.online.boardState = BoardUnasked;
    if (a.online.onlinePage) askBoard();
}

void moveHallPick(int32_t step) {
    // Around a ring of "none" and the rows that have a replay.
    int32_t row = a.replays.hallPick;
    for (int32_t i = 0; i < LastRunRow + 2; i++) {
        row += step;
        if (row > LastRunRow) row = -1;
        if (row < -1) row = LastRunRow;
        if (row == -1 || (a.replays.hallReplays & (1u << row))) break;
    }
    a.replays.hallPick = row;
}

int32_t hallRowAt(int32_t x, int32_t y) {
    if (x < HallRowLeft || x > HallRowRight || y < HallRowTop - 3) return -1;
    int32_t row = (y - (HallRowTop - 3)) / HallRowStep;
    return row <= LastRunRow ? row : -1;
}

// The row's replay is watched; when it cannot be, the hall is looked at afresh (the row loses its
// mark) and the box says why.
static void watchOrSayWhy(int32_t row) {
    if (watchHallRow(row)) return;
    findHallReplays();
    a.replays.hallRefusal = a.replays.hallFaults[row];
}

static void chooseHall() {
    if (a.replays.hallPick < 0 || a.online.onlinePage) leaveHall();
    else watchOrSayWhy(a.replays.hallPick);
}

// Any press or click closes the box, and does nothing else.
static bool closeRefusal() {
    if (a.replays.hallRefusal == ReplayOk) return false;
    a.replays.hallRefusal = ReplayOk;
    return true;
}

void hallAction(uint32_t actions) {
    if (actions && closeRefusal()) return;
    // Escape goes back even with a replay picked, which Return would start.
    if (actions & ActionBack) leaveHall();
    else if (actions & (ActionLeft | ActionRight)) turnPage();
    else if ((actions & (ActionUp | ActionDown)) && !a.online.onlinePage) moveHallPick(actions & ActionUp ? -1 : 1);
    else if (actions & ActionChoose) chooseHall();
}

static bool watchable(int32_t row) {
    return row >= 0 && !a.online.onlinePage && (a.replays.hallReplays & (1u << row));
}

// A row that shows a run: an entry, or the last run when it is named.
static bool showsRun(int32_t row) {
    if (row < 0 || a.online.onlinePage) return false;
    return row < HallEntries ? a.settings.hallOfFame[row].score != 0 : lastRunShown();
}

void hallPoint(int32_t x, int32_t y) {
    int32_t row = hallRowAt(x, y);
    if (watchable(row) && a.replays.hallRefusal == ReplayOk) a.replays.hallPick = row;
}

void hallClick(int32_t x, int32_t y) {
    if (closeRefusal()) return;
    // A row that shows a run is watched, or says why it cannot be; a click anywhere else goes back,
    // as it always did.
    int32_t row = hallRowAt(x, y);
    a.replays.hallPick = watchable(row) ? row : -1;
    if (showsRun(row)) watchOrSayWhy(row);
    else chooseHall();
}
