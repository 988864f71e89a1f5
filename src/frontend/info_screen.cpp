/*
 * Draws the help and about pages as centred lines of text in the active language, and leaves them
 * on a press or click. Key names are looked up at each draw, so a new binding shows at once. Help
 * returns to the title, about to the preferences.
 */
#include "frontend/info_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/controls.h"
#include "frontend/credit.h"
#include "frontend/menu_action.h"
#include "frontend/panel.h"
#include "frontend/scene_change.h"
#include "frontend/vignettes.h"
#include "game/scene.h"
#include "persist/options_types.h"
#include "text/catalog.h"

static void heading(const char* line) {
    centred(47, line, 2, 255, 220, 113);
}

static void body(int32_t y, const char* line) {
    centred(y, line, 1, 237, 234, 255);
}

static void footer() {
    centred(347, message(a.activeLanguage, MsgGoBack), 1, 255, 220, 113);
}

// The lines that name keys name the ones bound.
static void keysLine(int32_t y) {
    char left[64], right[64], fire[64], line[256];
    controlNames(ControlLeft, left, sizeof left);
    controlNames(ControlRight, right, sizeof right);
    controlNames(ControlFire, fire, sizeof fire);
    // The catalogue text is itself the format, so every language must take the three names as
    // strings in this order: left, right, fire. A line too long for the buffer is cut but stays
    // terminated.
    std::snprintf(line, sizeof line, message(a.activeLanguage, MsgHelpBoundKeys), left, right, fire);
    body(y, line);
}

static void pauseLine(int32_t y) {
    char pause[64], leave[64], line[256];
    controlNames(ControlPause, pause, sizeof pause);
    controlNames(ControlLeave, leave, sizeof leave);
    std::snprintf(line, sizeof line, message(a.activeLanguage, MsgHelpBoundPause), pause, leave);
    body(y, line);
}

void drawHelp() {
    // Two groups: the controls, then advice after a wider gap.
    static const int32_t rows[6][2] = {{MsgHelpMouse, 110},   {MsgHelpSkip, 191},      {MsgHelpShots, 235},
                                       {MsgHelpCooling, 262}, {MsgHelpExtraShip, 289}, {MsgHelpAssisted, 316}};
    heading(message(a.activeLanguage, MsgHowToPlay));
    for (const int32_t* row : rows) body(row[1], message(a.activeLanguage, row[0]));
    // These two lines fill the gap left in the table: 110, 137, 164 and 191 are 27 pixels apart,
    // as are the advice lines from 235 on.
    keysLine(137);
    pauseLine(164);
    drawHelpArt();
    footer();
}

void drawAbout() {
    heading("VOID MAGPIE");
    centred(96, message(a.activeLanguage, MsgRelease), 1, 177, 177, 205);
    char line[100];
    std::snprintf(line, sizeof line, "%s %s", message(a.activeLanguage, MsgOriginalBy), authorCredit);
    body(131, line);
    drawAboutArt();
    footer();
}

// Choose and back both leave through the click handler, so keys and mouse share one way out; other
// actions do nothing.
void helpAction(uint32_t actions) {
    if (actions & (ActionChoose | ActionBack)) helpClick();
}

void helpClick() { changeScene(SceneTitle); }

void aboutAction(uint32_t actions) {
    if (actions & (ActionChoose | ActionBack)) aboutClick();
}

void aboutClick() { changeScene(ScenePrefs); }
