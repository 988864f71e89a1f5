/*
 * Draws the CONTROLS page and answers its presses, pointer moves and clicks. The row number ties
 * it together: below Controls it is also the control's number, so it goes straight to controlName
 * and a.rebinding, and the rows after that are RESET and BACK. Drawing and input share
 * a.menuCursor for the lit row, a.controlSlot for the picked key and a.rebinding for the row
 * waiting for a key or button, -1 when none is. Return and a click both end in chooseRow.
 */
#include "frontend/controls_screen.h"

#include "core/state.h"
#include "frontend/controls.h"
#include "frontend/layout.h"
#include "frontend/menu_action.h"
#include "frontend/menu_list.h"
#include "frontend/panel.h"
#include "frontend/prefs_screen.h"
#include "frontend/scene_change.h"
#include "game/scene.h"
#include "text/catalog.h"
#include "text/font.h"

// Catalog rows of the labels, top to bottom.
static const int32_t labels[ControlsRows] = {MsgLeft,     MsgRight,    MsgFire,     MsgPause,
                                             MsgLeaveGame, MsgFullScreen, MsgPadFire, MsgPadPause,
                                             MsgPadLeave, MsgResetControls, MsgBack};

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

// RESET and BACK get 0, so drawRow writes only their label.
static int32_t slots(int32_t row) {
    return row < KeyControls ? KeySlots : row < Controls ? 1 : 0;
}

static int32_t slotX(int32_t slot) {
    return slot == 0 ? ControlsFirstKeyX : ControlsSecondKeyX;
}

static void drawRow(int32_t row) {
    int32_t y = listRowY(ControlsRows, row);
    bool lit = a.menuCursor == row;
    if (lit) panel(PrefsBarX, y, PrefsBarWidth, PrefsBarHeight);
    text(100, y + 2, said(labels[row]), 1, 225, 225, 240);
    if (a.rebinding == row) {
        text(ControlsFirstKeyX, y + 2, said(row < KeyControls ? MsgPressAKey : MsgPressAButton), 1, 255, 220, 112);
        return;
    }
    for (int32_t slot = 0; slot < slots(row); slot++) {
        // The name may sit in a buffer that the next controlName call overwrites, so it is drawn
        // and measured within this pass.
        const char* name = controlName(row, slot);
        // The key that Return would change is underlined on a keyboard row.
        bool picked = lit && row < KeyControls && a.controlSlot == slot;
        if (picked) text(slotX(slot), y + 2, name, 1, 255, 255, 255);
        else text(slotX(slot), y + 2, name, 1, 255, 220, 112);
        if (picked) fill(slotX(slot), y + 14, textWidth(name, 1), 1, 255, 255, 255);
    }
}

void drawControls() {
    centred(25, said(MsgControls), 2, 255, 220, 113);
    for (int32_t row = 0; row < ControlsRows; row++) drawRow(row);
    centred(334, said(MsgControlsSlots), 1, 174, 179, 223);
    // Row 0 can be waiting too, so the test is for 0 and up.
    centred(350, said(a.rebinding >= 0 ? MsgEscCancels : MsgPrefsHint), 1, 174, 179, 223);
}

void openControls() {
    changeScene(SceneControls);
    a.controlSlot = 0;
}

// Back to the options, on the row that leads here.
static void leaveControls() {
    changeScene(SceneOptions);
    // Set after the scene change, so this row stands whatever the change does to the cursor.
    a.menuCursor = OptionsControls;
}

static void chooseRow(int32_t row) {
    if (row < Controls) a.rebinding = row;
    else if (row == ControlsReset) resetControls();
    else leaveControls();
}

// The actions are bits tested in order, so one call does one thing: Back wins over a move, and Up
// wins over Down.
void controlsAction(uint32_t actions) {
    if (a.rebinding >= 0) {
        if (actions & ActionBack) a.rebinding = -1;
        return;
    }
    if (actions & ActionBack) leaveControls();
    else if (actions & (ActionUp | ActionDown)) moveListCursor(ControlsRows, actions & ActionUp ? -1 : 1);
    else if (actions & ActionChoose) chooseRow(a.menuCursor);
    else if (actions & (ActionLeft | ActionRight)) a.controlSlot = actions & ActionLeft ? 0 : 1;
}

// The second key's half of a row starts a little left of where its name is drawn.
static int32_t slotAt(int32_t x) {
    return x >= ControlsSecondKeyX - 6 ? 1 : 0;
}

void controlsPoint(int32_t x, int32_t y) {
    int32_t row = prefsItemAt(ControlsRows, x, y);
    if (row < 0) return;
    a.menuCursor = row;
    // A pad row takes the slot too, but its drawing and its name ignore it.
    a.controlSlot = slotAt(x);
}

void controlsClick(int32_t x, int32_t y) {
    int32_t row = prefsItemAt(ControlsRows, x, y);
    if (row < 0) return;
    a.menuCursor = row;
    // Set before chooseRow, which records only the row.
    a.controlSlot = slotAt(x);
    chooseRow(row);
}
