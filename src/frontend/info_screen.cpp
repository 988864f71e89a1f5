#include "frontend/info_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/credit.h"
#include "frontend/menu_action.h"
#include "frontend/panel.h"
#include "frontend/scene_change.h"
#include "frontend/vignettes.h"
#include "game/scene.h"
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

void drawHelp() {
    // Two groups: the controls, then advice after a wider gap.
    static const int32_t rows[8][2] = {{MsgHelpMouse, 110}, {MsgHelpKeys, 137},     {MsgHelpPause, 164},
                                       {MsgHelpSkip, 191},  {MsgHelpShots, 235},    {MsgHelpCooling, 262},
                                       {MsgHelpExtraShip, 289}, {MsgHelpAssisted, 316}};
    heading(message(a.activeLanguage, MsgHowToPlay));
    for (const int32_t* row : rows) body(row[1], message(a.activeLanguage, row[0]));
    drawHelpArt();
    footer();
}

void drawAbout() {
    heading("VOID MAGPIE");
    char line[100];
    std::snprintf(line, sizeof line, "%s %s", message(a.activeLanguage, MsgOriginalBy), authorCredit);
    body(131, line);
    drawAboutArt();
    footer();
}

void helpAction(uint32_t actions) {
    if (actions & (ActionChoose | ActionBack)) helpClick();
}

void helpClick() { changeScene(SceneTitle); }

void aboutAction(uint32_t actions) {
    if (actions & (ActionChoose | ActionBack)) aboutClick();
}

void aboutClick() { changeScene(ScenePrefs); }
