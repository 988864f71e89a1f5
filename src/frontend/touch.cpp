/*
 * Turns a finger's window fractions into logical pixels and those into the area under it, from the
 * arguments alone. The result of touchPoint feeds touchArea, and touchLetter then tells which
 * letter was hit.
 */
#include "frontend/touch.h"

#include <cmath>

enum : int32_t { Width = 512, Height = 384 };

TouchPoint touchPoint(float fx, float fy, int32_t windowW, int32_t windowH) {
    // A size of zero would make the scale zero and the divisions below meaningless, so the centre
    // stands in.
    if (windowW <= 0 || windowH <= 0) return {Width / 2, Height / 2};
    // A 1024 x 1000 window gives scale 2, left 0 and top 116, so a finger at (0.5, 0.5) lands on
    // (256, 192).
    double scale = std::fmin(double(windowW) / Width, double(windowH) / Height);
    double left = (windowW - Width * scale) / 2;
    double top = (windowH - Height * scale) / 2;
    // floor keeps points on the left and top bars negative: -0.5 becomes -1, where a plain cast
    // would give 0.
    return {int32_t(std::floor((fx * windowW - left) / scale)), int32_t(std::floor((fy * windowH - top) / scale))};
}

static bool onButton(TouchPoint p, int32_t x, int32_t y, int32_t size = TouchButtonSize) {
    return p.x >= x - TouchSlack && p.x < x + size + TouchSlack && p.y >= y - TouchSlack && p.y < y + size + TouchSlack;
}

// Zero is excluded because it would pass the remainder test; the repeats come at 10, 20, 30.
bool touchRepeats(int32_t ticks) { return ticks > 0 && ticks % TouchRepeatTicks == 0; }

int32_t touchLetter(TouchPoint p) {
    // Half a step is added so each letter's band is centred on it: x 246 to 265 gives 0, and 266
    // gives 1.
    return int32_t(std::floor((p.x - 256 + TouchLetterStep / 2.0) / TouchLetterStep));
}

// The name box: the typed name's line, then the save line under it (the mouse's band for saving).
static TouchArea nameArea(TouchPoint p) {
    if (p.y >= TouchLettersY && p.y < TouchLettersY + TouchLettersHeight) {
        int32_t letter = touchLetter(p);
        return letter >= -TouchLettersAround && letter <= TouchLettersAround ? TouchLetter : TouchScreen;
    }
    if (p.x < 63 || p.x >= 449) return TouchScreen;
    if (p.y >= 180 && p.y < 205) return TouchErase;
    if (p.y >= 205 && p.y < 227) return TouchSave;
    return TouchScreen;
}

TouchArea touchArea(TouchPlace place, TouchPoint p) {
    switch (place) {
    case PlaceInPlay: return onButton(p, TouchPauseX, TouchPauseY) ? TouchPause : TouchScreen;
    case PlaceInPlayFire:
        if (onButton(p, TouchPauseX, TouchPauseY)) return TouchPause;
        return onButton(p, TouchFireX, TouchFireY, TouchFireSize) ? TouchFire : TouchScreen;
    case PlaceMenu: return onButton(p, TouchBackX, TouchBackY) ? TouchBack : TouchScreen;
    case PlaceNameEntry: return nameArea(p);
    case PlaceOther: return TouchScreen;
    }
    return TouchScreen;
}
