#include "frontend/prefs_screen.h"

#include "frontend/layout.h"
#include "frontend/panel.h"
#include "frontend/sprite.h"
#include "shell/state.h"
#include "text/catalog.h"
#include "text/font.h"

const char* const ships[6] = {"VEVAVIRADI", "ULTRA", "VORIDEVUV", "REDUDIZE", "D-IRUZOV", "SKIPPER'S"};

// Catalog rows of the eleven labels, top to bottom.
static const int32_t labels[PrefsRows] = {11, 12, 15, 18, 21, 22, 23, 25, 27, 29, 30};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

static const char* bindingValue(int32_t which) {
    if (a.rebinding == which) return said(24);
    return keyName(a.activeLanguage, a.settings.bindings[which]);
}

static const char* rowValue(int32_t row) {
    const Settings* s = &a.settings;
    switch (row) {
    case 0: return ships[s->shipModel];
    case 1: return said(s->soundEffects ? 13 : 14);
    case 2: return said(s->grayscale ? 16 : 17);
    case 3: return said(s->mouseControl ? 19 : 20);
    case 4: case 5: case 6: return bindingValue(row - 4);
    case 7: return s->language == 0 ? said(26) : languageName(s->language);
    case 8: return a.confirmClear ? said(28) : "";
    }
    return "";
}

void drawPrefs() {
    centred(25, said(10), 2, 255, 220, 113);
    for (int32_t i = 0; i < PrefsRows; i++) {
        int32_t y = PrefsBarY + PrefsRowStep * i;
        if (a.menuCursor == i) panel(PrefsBarX, y, PrefsBarWidth, PrefsBarHeight);
        text(100, y + 2, said(labels[i]), 1, 225, 225, 240);
        text(300, y + 2, rowValue(i), 1, 255, 220, 112);
        if (i == 0) drawSprite(500 + a.settings.shipModel, 398, 73);
    }
    centred(350, said(31), 1, 174, 179, 223);
}
