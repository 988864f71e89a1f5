// Where a finger falls on the game's screen, free of SDL so it is tested without a window: SDL
// reports a finger as a fraction of the window, and the 512 x 384 screen sits centred in it,
// scaled to the largest size that fits, with bars on the two sides or above and below.
#pragma once
#include <cstdint>

struct TouchPoint {
    int32_t x, y; // logical pixels; may lie outside 0..511 x 0..383 on the bars
};

// What kind of screen a finger falls on, for the buttons drawn there.
enum TouchPlace : int32_t {
    PlaceInPlay,    // play, a wave's intro, hyperspace: the pause button
    PlaceInPlayFire, // the same when a drawn FIRE area fires (TOUCH: BUTTONS)
    PlaceMenu,      // a screen that Escape leaves: the back button
    PlaceNameEntry, // the letter row, the typed name (erases) and the save line (finishes)
    PlaceOther,     // the title, game over, the pause: the screen only
};

// The areas a finger may fall in.
enum TouchArea : int32_t {
    TouchScreen, // anywhere else: steering in play, a click where it lands elsewhere
    TouchPause,
    TouchFire,
    TouchBack,
    TouchLetter, // one of the letter row's letters (touchLetter says which)
    TouchErase,
    TouchSave,
};

enum : int32_t {
    // The drawn buttons' squares: pause in the top-right corner, above the ship's lane and clear of
    // the score; back in the top-left corner, where no list reaches.
    TouchPauseX = 474,
    TouchPauseY = 34,
    TouchBackX = 6,
    TouchBackY = 6,
    TouchButtonSize = 32,
    // The FIRE area: bottom right, above the ship's lane, large enough for a thumb.
    TouchFireX = 436,
    TouchFireY = 252,
    TouchFireSize = 64,
    // A fingertip is wider than a drawn button: the area reaches this far around it.
    TouchSlack = 8,
    // The name-entry letter row: letter i (-7..7 from the one in the middle) centred at
    // x = 256 + 20 i, in the band below the name box.
    TouchLettersAround = 7,
    TouchLetterStep = 20,
    TouchLettersY = 232,
    TouchLettersHeight = 44,
};

// A finger at (fx, fy), fractions of a windowW x windowH window, in the screen's logical pixels.
TouchPoint touchPoint(float fx, float fy, int32_t windowW, int32_t windowH);

// The area a finger at p is in.
TouchArea touchArea(TouchPlace place, TouchPoint p);

// A fire press comes with the finger and then every TouchRepeatTicks ticks while it stays down, so a
// held finger fires on at a steady rate that the laser's heat still limits.
enum : int32_t { TouchRepeatTicks = 10 };
// True when the tick that finds a firing finger down for the ticks-th time repeats its press.
bool touchRepeats(int32_t ticks);

// Which letter of the row p is on, -7..7 from the middle one; only meaningful for TouchLetter.
int32_t touchLetter(TouchPoint p);
