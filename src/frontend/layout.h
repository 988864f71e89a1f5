// The menus' items and where their rows sit on screen. The screens draw the highlight bars from
// these constants, and the mouse's hit test computes its bands from the same ones.
#pragma once
#include <cstdint>

#include "persist/options_types.h"

// Items of the title menu, top to bottom.
enum TitleItem : int32_t {
    TitleNewGame,
    TitlePreferences,
    TitleHighScores,
    TitleHowToPlay,
    TitleQuit,
    TitleItems,
};

// Rows of the preferences list, top to bottom. The three key rows follow the order of the bindings.
enum PrefsRow : int32_t {
    PrefsShipModel,
    PrefsSound,
    PrefsScreen,
    PrefsControl,
    PrefsLeftKey,
    PrefsRightKey,
    PrefsFireKey,
    PrefsLanguage,
    PrefsClear,
    PrefsAbout,
    PrefsBack,
    PrefsMore, // leads to the options list below
    PrefsRows,
};

// Rows of the options list, drawn where the preferences list draws its rows: one per option of
// persist/option_list.h that has one, then these.
enum OptionsRow : int32_t {
#define OPTIONS_ROW(type, member, name, ...) Options##name,
#define OPTIONS_NO_ROW(...)
    PLAY_OPTIONS(OPTIONS_ROW, OPTIONS_NO_ROW)
#undef OPTIONS_ROW
#undef OPTIONS_NO_ROW
    OptionsControls, // leads to the CONTROLS page below
    OptionsBack,
    OptionsRows,
};

// Rows of the CONTROLS page, drawn where the preferences list draws its rows: one per Control, then these.
enum ControlsRow : int32_t {
    ControlsReset = Controls,
    ControlsBack,
    ControlsRows,
};

enum : int32_t {
    // Title menu: item i's highlight bar is at y = TitleBarY + TitleRowStep * i.
    TitleBarX = 157,
    TitleBarY = 213,
    TitleBarWidth = 198,
    TitleBarHeight = 19,
    TitleRowStep = 23,
    // The lists of the preferences and the options: row i's highlight bar is at
    // y = listBarY(rows) + listRowStep(rows) * i (frontend/menu_list.h), the rows centred in the
    // room between the heading and the footer, a step of at most PrefsRowStep apart.
    PrefsBarX = 88,
    PrefsBarWidth = 336,
    PrefsBarHeight = 19,
    PrefsRowStep = 24,
    ListTop = 55,    // the first bar starts here at the highest, below the heading
    ListBottom = 340, // and the last ends here at the lowest, clear of the footer at 350
    // The CONTROLS page's keys: a row's first key at this x, its second at the next.
    ControlsFirstKeyX = 236,
    ControlsSecondKeyX = 330,
    // The mouse's band of an item starts this far above its bar and is one row step high.
    BandAbove = 2,
    // How far the bands reach left and right of the bars.
    TitleBandMargin = 3,
    PrefsBandMargin = 1,
    // The band of QUIT, the title's last item, reaches this much further down.
    TitleBandTail = 3,
};

// The hall of fame's rows: entry i's line is at y = HallRowTop + HallRowStep * i, the last run's
// below the tenth; a row's highlight and mouse band reach across the table.
enum : int32_t {
    HallRowTop = 133,
    HallRowStep = 19,
    HallRowLeft = 72,
    HallRowRight = 346, // the bestiary stands right of the table
};

// The head-up display: a line of text along the top and the heat strip along the bottom.
enum : int32_t {
    HudTopY = 9,        // score, wave and lives
    HudLeft = 13,       // where the left-hand texts start
    HudRight = 499,     // where the right-aligned lives end
    HudBottomY = 366,   // the LASER HEAT label and the warning
    GaugeX = 126,       // the gauge's frame; the bar lies one pixel inside it
    GaugeY = 369,
    GaugeWidth = 118,
    GaugeHeight = 7,
    HeatWarningX = 252, // OVERHEATED, right of the gauge
};
