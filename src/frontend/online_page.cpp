/*
 * Draws the online page from a.online and a.options without changing either. The board's place
 * holds either its rows or one line saying why they are absent, while the player's own runs are
 * listed below regardless of that outcome. Names and reasons of unknown length go through cut
 * before they are drawn in their columns.
 */
#include "frontend/online_page.h"

#include <cstdio>
#include <cstring>

#include "core/state.h"
#include "frontend/panel.h"
#include "online/online.h"
#include "text/catalog.h"
#include "text/font.h"
#include "text/utf8.h"

enum : int32_t {
    BoardTop = 122,  // the first board row's y
    BoardStep = 14,
    // Four own rows, 13 apart, start at 282 to 321, above the closing lines at 346 and 361.
    OwnTop = 282,    // the first of the player's runs
    OwnStep = 13,
    OwnShown = 4,
    NameChars = 18,  // a board name is cut to fit before its score
    ReasonX = 212,
    ReasonChars = 49, // to the screen's right edge
};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

// The first chars code points of text, with "..." when it was longer.
static void cut(const char* text, int32_t chars, char* out, size_t room) {
    // The first pass walks up to chars code points, then tries one more to learn whether the text
    // goes on.
    const char* end = text;
    for (int32_t i = 0; i < chars && nextCodepoint(&end);) i++;
    bool longer = nextCodepoint(&end) != 0;
    size_t length = 0;
    const char* at = text;
    // A longer text gives up three places to the dots: of a 20-character name cut to 18, 15
    // characters and "..." remain. The length is counted in bytes but moves only by whole code
    // points, so none is split.
    for (int32_t i = 0; i < (longer ? chars - 3 : chars) && nextCodepoint(&at);) {
        i++;
        length = static_cast<size_t>(at - text);
    }
    std::snprintf(out, room, "%.*s%s", static_cast<int>(length), text, longer ? "..." : "");
}

static void boardRow(int32_t rank) {
    int32_t y = BoardTop + BoardStep * rank;
    char line[80];
    std::snprintf(line, sizeof line, "%02d", rank + 1);
    text(86, y, line, 1, 225, 230, 255);
    // Places the board does not fill keep their number and show dashes, and run data beyond
    // boardCount is not read.
    if (rank >= a.online.boardCount) {
        text(116, y, "---", 1, 225, 230, 255);
        return;
    }
    const BoardRun* run = &a.online.board[rank];
    cut(run->name, NameChars, line, sizeof line);
    text(116, y, line, 1, 225, 230, 255);
    std::snprintf(line, sizeof line, "%06d  %s %d", run->score, said(MsgWave), run->wave);
    text(236, y, line, 1, 225, 230, 255);
}

static void ownRow(int32_t i, const OwnRun* run) {
    // Indexed by the run's state, so the order here must match the values of that state.
    static const struct {
        int32_t label;
        uint8_t red, green, blue;
    } marks[] = {{MsgSent, 255, 220, 113}, {MsgAccepted, 130, 235, 140}, {MsgRefused, 255, 120, 110}};
    int32_t y = OwnTop + OwnStep * i;
    char line[160];
    std::snprintf(line, sizeof line, "%06d  %s %d", run->score, said(MsgWave), run->wave);
    text(24, y, line, 1, 225, 230, 255);
    const auto& mark = marks[run->state];
    text(126, y, said(mark.label), 1, mark.red, mark.green, mark.blue);
    cut(run->reason, ReasonChars, line, sizeof line);
    text(ReasonX, y, line, 1, 173, 174, 231);
}

static void boardOrWhyNot() {
    // The player's own settings come first: online switched off outranks a missing server address,
    // and only when neither applies does the board's state decide. -1 stands for no obstacle.
    int32_t why = !a.options.online ? MsgOnlineOff : !a.options.server[0] ? MsgNoServer : -1;
    if (why < 0 && a.online.boardState == BoardShown) {
        for (int32_t rank = 0; rank < BoardRows; rank++) boardRow(rank);
        return;
    }
    if (why < 0) why = a.online.boardState == BoardMissing ? MsgNoAnswer : MsgConnecting;
    centred(180, said(why), 1, 225, 230, 255);
}

void drawOnlinePage() {
    centred(104, said(MsgOnline), 1, 255, 220, 113);
    boardOrWhyNot();
    if (a.online.own[0].id[0]) centred(OwnTop - 15, said(MsgYourRuns), 1, 173, 174, 231);
    // An empty id ends the list, so the runs must be packed from the front of the array.
    for (int32_t i = 0; i < OwnShown && a.online.own[i].id[0]; i++) ownRow(i, &a.online.own[i]);
    centred(346, said(MsgGoBack), 1, 255, 220, 113);
    char other[80];
    std::snprintf(other, sizeof other, "<  %s  >", said(MsgHallOfFame));
    centred(361, other, 1, 173, 174, 231);
}
