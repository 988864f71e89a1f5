// One row per scene of how the front end presents it: which screen draws it, what moves the stars,
// the message box, the cursor and the smoke run's capture name.
#pragma once
#include <cstdint>

// The screen that draws a scene.
enum SceneScreen : int32_t {
    ScreenNone, // nothing over the starfield
    ScreenTitle,
    ScreenHall,
    ScreenPrefs,
    ScreenHelp,
    ScreenAbout,
    ScreenHyperspace,
    ScreenPlay, // the play field under the scene's message box
    ScreenOptions,
    ScreenControls,
};

// The message box the play screen lays over the field.
enum SceneBox : int32_t {
    BoxNone,
    BoxWaveIntro,
    BoxPaused,
    BoxGameOver,
    BoxNameEntry,
};

// What moves the starfield behind a scene.
enum SceneStars : int32_t {
    StarsByTimer,     // the scene's own timer
    StarsByPlayClock, // the play clock, so the stars stand while paused or between waves
    StarsStreaks,     // the hyperspace streaks, by the scene's timer
};

struct ScreenRow {
    bool cursorShown;        // the mouse cursor shows
    bool shipDrawn;          // the play screen draws the ship
    SceneBox box;            // the message box over the play field
    SceneStars stars;        // what moves the starfield
    SceneScreen screen;      // which screen draws it
    const char* captureName; // the smoke run's capture of it is prefix-NAME.bmp
};

// The row of a scene. A number outside the scenes is a scene of nothing but the cursor and the
// starfield, except that one past the last still shows the play field, without a message box.
const ScreenRow* screenRow(int32_t scene);
