// Where the menu rows sit on screen, shared by the drawing and the mouse's hit test.
#pragma once

enum {
    // Title menu: five items; item i's highlight bar is at y = TitleBarY + TitleRowStep * i.
    TitleItems = 5,
    TitleBarX = 157,
    TitleBarY = 213,
    TitleBarWidth = 198,
    TitleBarHeight = 19,
    TitleRowStep = 23,
    // Preferences list: eleven rows; row i's highlight bar is at y = PrefsBarY + PrefsRowStep * i.
    PrefsRows = 11,
    PrefsBarX = 88,
    PrefsBarY = 63,
    PrefsBarWidth = 336,
    PrefsBarHeight = 19,
    PrefsRowStep = 24,
};
