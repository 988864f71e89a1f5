#include "frontend/prefs_screen.h"

#include "core/state.h"
#include "frontend/layout.h"
#include "frontend/panel.h"
#include "frontend/sprite.h"
#include "text/catalog.h"
#include "text/font.h"

const char* const ships[6] = {"VEVAVIRADI", "ULTRA", "VORIDEVUV", "REDUDIZE", "D-IRUZOV", "SKIPPER'S"};

// Catalog rows of the labels, top to bottom.
static const int32_t labels[PrefsRows] = {MsgShipModel, MsgSoundEffects,    MsgScreen,    MsgShipControl,
                                           MsgLeft,      MsgRight,           MsgFire,      MsgLanguage,
                                           MsgClearHighScores, MsgAboutGame, MsgBack, MsgMoreOptions};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

static const char* bindingValue(int32_t which) {
    if (a.rebinding == which) return said(MsgPressAKey);
    return keyName(a.activeLanguage, a.settings.bindings[which]);
}

static const char* rowValue(int32_t row) {
    const Settings* s = &a.settings;
    switch (row) {
    case PrefsShipModel: return ships[s->shipModel];
    case PrefsSound: return said(s->soundEffects ? MsgOn : MsgOff);
    case PrefsScreen: return said(s->grayscale ? MsgGrayscale : MsgColor);
    case PrefsControl: return said(s->mouseControl ? MsgMouse : MsgKeyboard);
    case PrefsLeftKey:
    case PrefsRightKey:
    case PrefsFireKey: return bindingValue(BindLeft + row - PrefsLeftKey);
    case PrefsLanguage: return s->language == 0 ? said(MsgSystem) : languageName(s->language);
    case PrefsClear: return a.confirmClear ? said(MsgConfirm) : "";
    }
    return "";
}

void drawPrefsRow(int32_t i, const char* label, const char* value) {
    int32_t y = PrefsBarY + PrefsRowStep * i;
    if (a.menuCursor == i) panel(PrefsBarX, y, PrefsBarWidth, PrefsBarHeight);
    text(100, y + 2, label, 1, 225, 225, 240);
    text(300, y + 2, value, 1, 255, 220, 112);
}

void drawPrefs() {
    centred(25, said(MsgPrefsHeading), 2, 255, 220, 113);
    for (int32_t i = 0; i < PrefsRows; i++) {
        drawPrefsRow(i, said(labels[i]), rowValue(i));
        if (i == PrefsShipModel) drawSprite(ShipSprites + a.settings.shipModel, 398, 73);
    }
    centred(350, said(MsgPrefsHint), 1, 174, 179, 223);
}
