#include "frontend/hud.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/layout.h"
#include "frontend/panel.h"
#include "frontend/runs.h"
#include "text/catalog.h"
#include "text/font.h"

// The bar fills the gauge at full heat, one pixel inside each edge.
static void heatGauge() {
    fill(GaugeX, GaugeY, GaugeWidth, GaugeHeight, 49, 40, 65);
    int32_t width = a.game.heat * (GaugeWidth - 2) / HeatLimit;
    if (a.game.overheated)
        fill(GaugeX + 1, GaugeY + 1, width, GaugeHeight - 2, 255, 62, 60);
    else
        fill(GaugeX + 1, GaugeY + 1, width, GaugeHeight - 2, 250, 178, 60);
}

// Every line is outlined, so it reads over the formations and explosions that pass behind it.
void drawHud() {
    char line[128];
    std::snprintf(line, sizeof line, "%s %06d", message(a.activeLanguage, MsgScore), a.game.score);
    outlinedText(HudLeft, HudTopY, line, 255, 255, 255);
    std::snprintf(line, sizeof line, "%s %d", message(a.activeLanguage, MsgWave), a.game.wave);
    outlinedCentred(HudTopY, line, 255, 255, 255);
    std::snprintf(line, sizeof line, "%s %d", message(a.activeLanguage, MsgLives), a.game.lives);
    outlinedText(HudRight - textWidth(line, 1), HudTopY, line, 255, 255, 255);
    // A watched run says it in the replay's own line.
    if (practiceRun() && !a.replays.watch.on) outlinedCentred(HudTopY + 13, message(a.activeLanguage, MsgPractice), 120, 230, 160);
    outlinedText(HudLeft, HudBottomY, message(a.activeLanguage, MsgLaserHeat), 214, 214, 255);
    heatGauge();
    if (a.game.overheated) outlinedText(HeatWarningX, HudBottomY, message(a.activeLanguage, MsgOverheated), 255, 110, 70);
}
