#include "frontend/options_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/fullscreen.h"
#include "frontend/layout.h"
#include "frontend/prefs_screen.h"
#include "frontend/panel.h"
#include "text/catalog.h"
#include "text/font.h"

static const int32_t labels[OptionsRows] = {MsgMusicVolume, MsgEffectsVolume, MsgFullScreen,
                                            MsgScaling,     MsgRumble,        MsgTouch, MsgBack};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

// The volumes are numbers; the text lives in buffer.
static const char* rowValue(int32_t row, char* buffer, size_t size) {
    const PlayOptions* o = &a.options;
    switch (row) {
    case OptionsMusic: std::snprintf(buffer, size, "%d", o->musicVolume); return buffer;
    case OptionsEffects: std::snprintf(buffer, size, "%d", o->effectsVolume); return buffer;
    case OptionsFullscreen: return said(fullscreenNow() ? MsgYes : MsgNo);
    case OptionsScaling: return said(o->scaling == ScalingFill ? MsgFill : MsgSharp);
    case OptionsRumble: return said(o->rumble ? MsgYes : MsgNo);
    case OptionsTouch: return said(o->touch == TouchButtons ? MsgButtons : MsgFollow);
    }
    return "";
}

void drawOptions() {
    centred(25, said(MsgOptionsHeading), 2, 255, 220, 113);
    for (int32_t i = 0; i < OptionsRows; i++) {
        char buffer[16];
        drawPrefsRow(i, said(labels[i]), rowValue(i, buffer, sizeof buffer));
    }
    centred(350, said(MsgPrefsHint), 1, 174, 179, 223);
}
