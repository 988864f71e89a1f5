#include "frontend/hud.h"

#include <cstdio>

#include "frontend/panel.h"
#include "shell/state.h"
#include "text/catalog.h"
#include "text/font.h"

// The bar fills 116 of the gauge's 118 pixels at full heat (40), one pixel inside each edge.
static void heatGauge() {
    fill(126, 369, 118, 7, 49, 40, 65);
    int32_t width = a.game.heat * 116 / 40;
    if (a.game.overheated)
        fill(127, 370, width, 5, 255, 62, 60);
    else
        fill(127, 370, width, 5, 250, 178, 60);
}

void drawHud() {
    char line[128];
    std::snprintf(line, sizeof line, "%s %06d", message(a.activeLanguage, 42), a.game.score);
    text(13, 9, line, 1, 255, 255, 255);
    std::snprintf(line, sizeof line, "%s %d", message(a.activeLanguage, 43), a.game.wave);
    centred(9, line, 1, 255, 255, 255);
    std::snprintf(line, sizeof line, "%s %d", message(a.activeLanguage, 44), a.game.lives);
    text(499 - textWidth(line, 1), 9, line, 1, 255, 255, 255);
    text(13, 366, message(a.activeLanguage, 45), 1, 214, 214, 255);
    heatGauge();
    if (a.game.overheated) text(252, 366, message(a.activeLanguage, 46), 1, 255, 110, 70);
}
