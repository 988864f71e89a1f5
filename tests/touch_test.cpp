// Where a finger lands on the screen: through the bars a window of another shape leaves, and on
// the drawn buttons and the name-entry rows of the screen on show.
#include <gtest/gtest.h>

#include "frontend/touch.h"

TEST(Touch, FingerFractionsBecomeLogicalPixelsThroughTheBars) {
    struct Case {
        float fx, fy;
        int32_t w, h;
        int32_t x, y;
    } cases[] = {
        {0.0f, 0.0f, 512, 384, 0, 0},          // exact fit
        {0.75f, 0.25f, 1024, 768, 384, 96},    // whole step
        {0.999f, 0.999f, 1024, 768, 511, 383}, // the last pixel
        {0.5f, 0.25f, 960, 360, 256, 96},      // wide: 480 x 360 between 240-pixel bars
        {0.125f, 0.5f, 960, 360, -128, 192},   // on the left bar, outside the screen
        {0.75f, 0.5f, 960, 360, 512, 192},     // just past the right edge
        {0.25f, 0.5f, 400, 900, 128, 192},     // tall: 400 x 300 between 300-pixel bars
        {0.5f, 0.125f, 400, 900, 256, -240},   // on the bar above
        {0.5f, 0.5f, 0, 0, 256, 192},          // no window size yet: the middle
    };
    for (const Case& c : cases) {
        TouchPoint p = touchPoint(c.fx, c.fy, c.w, c.h);
        EXPECT_EQ(p.x, c.x) << c.fx << "," << c.fy << " on " << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.y) << c.fx << "," << c.fy << " on " << c.w << "x" << c.h;
    }
}

TEST(Touch, EachScreenHasItsOwnAreas) {
    const int32_t s = TouchButtonSize, k = TouchSlack;
    struct Case {
        TouchPlace place;
        int32_t x, y;
        TouchArea area;
    } cases[] = {
        {PlaceInPlay, TouchPauseX + s / 2, TouchPauseY + s / 2, TouchPause},
        {PlaceInPlay, TouchPauseX - k, TouchPauseY - k, TouchPause}, // a fingertip's slack around it
        {PlaceInPlay, TouchPauseX - k - 1, TouchPauseY, TouchScreen},
        {PlaceInPlay, TouchPauseX, TouchPauseY + s + k, TouchScreen},
        {PlaceInPlay, 256, 352, TouchScreen}, // the ship's lane steers
        {PlaceInPlay, TouchBackX + 4, TouchBackY + 4, TouchScreen},
        {PlaceInPlay, TouchFireX + 32, TouchFireY + 32, TouchScreen}, // no FIRE area with TOUCH: FOLLOW
        {PlaceInPlayFire, TouchFireX + 32, TouchFireY + 32, TouchFire},
        {PlaceInPlayFire, TouchFireX + TouchFireSize + k - 1, TouchFireY - k, TouchFire},
        {PlaceInPlayFire, TouchFireX + 32, TouchFireY + TouchFireSize + k, TouchScreen},
        {PlaceInPlayFire, 256, 352, TouchScreen},
        {PlaceInPlayFire, TouchPauseX + 4, TouchPauseY + 4, TouchPause},
        {PlaceMenu, TouchBackX + 4, TouchBackY + 4, TouchBack},
        {PlaceMenu, TouchPauseX + 4, TouchPauseY + 4, TouchScreen},
        {PlaceOther, TouchPauseX + 4, TouchPauseY + 4, TouchScreen},
        {PlaceOther, TouchBackX + 4, TouchBackY + 4, TouchScreen},
        {PlaceNameEntry, 256, 240, TouchLetter},
        {PlaceNameEntry, 256 + 7 * 20 + 9, 240, TouchLetter},
        {PlaceNameEntry, 256 + 7 * 20 + 10, 240, TouchScreen}, // past the last letter
        {PlaceNameEntry, 256, 190, TouchErase},                // the typed name
        {PlaceNameEntry, 256, 210, TouchSave},                 // the save line
        {PlaceNameEntry, 20, 210, TouchScreen},                // beside the box
        {PlaceNameEntry, 256, 100, TouchScreen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(touchArea(c.place, {c.x, c.y}), c.area) << "place " << c.place << " at " << c.x << "," << c.y;
}

TEST(Touch, AHeldFingerPressesAgainEveryFewTicks) {
    EXPECT_FALSE(touchRepeats(0));
    EXPECT_FALSE(touchRepeats(1));
    EXPECT_FALSE(touchRepeats(TouchRepeatTicks - 1));
    EXPECT_TRUE(touchRepeats(TouchRepeatTicks));
    EXPECT_FALSE(touchRepeats(TouchRepeatTicks + 1));
    EXPECT_TRUE(touchRepeats(3 * TouchRepeatTicks));
}

TEST(Touch, ALetterIsTheNearestOfTheRow) {
    struct Case {
        int32_t x, letter;
    } cases[] = {{256, 0}, {265, 0}, {266, 1}, {246, 0}, {245, -1}, {116, -7}, {396, 7}};
    for (const Case& c : cases) EXPECT_EQ(touchLetter({c.x, 240}), c.letter) << c.x;
}
