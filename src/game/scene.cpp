#include "game/scene.h"

// Columns: in play, pausable, cursor shown, ship drawn, message box, stars, screen, capture name.
static const SceneRow rows[] = {
    {false, false, true, true, BoxNone, StarsByTimer, ScreenTitle, "title"},
    {false, false, true, true, BoxNone, StarsByTimer, ScreenHall, "hall"},
    // The smoke run draws the preferences in grayscale.
    {false, false, true, true, BoxNone, StarsByTimer, ScreenPrefs, "options-gray"},
    {false, false, true, true, BoxNone, StarsByTimer, ScreenHelp, "game"},
    {false, false, true, true, BoxNone, StarsByTimer, ScreenAbout, "game"},
    {true, true, false, true, BoxNone, StarsStreaks, ScreenHyperspace, "game"},
    {true, true, false, true, BoxWaveIntro, StarsByPlayClock, ScreenPlay, "game"},
    {true, true, false, true, BoxNone, StarsByPlayClock, ScreenPlay, "game"},
    {true, false, true, true, BoxPaused, StarsByPlayClock, ScreenPlay, "game"},
    {true, false, false, false, BoxNone, StarsByPlayClock, ScreenPlay, "game"},
    {false, false, false, false, BoxGameOver, StarsByTimer, ScreenPlay, "game"},
    {false, false, true, false, BoxNameEntry, StarsByTimer, ScreenPlay, "game"},
    {false, false, true, true, BoxNone, StarsByTimer, ScreenOptions, "options-more"},
};
static_assert(sizeof rows / sizeof rows[0] == Scenes, "one row per scene");

static const SceneRow beforeFirst = {false, false, true, true, BoxNone, StarsByTimer, ScreenNone, "game"};
static const SceneRow pastLast = {false, false, true, true, BoxNone, StarsByTimer, ScreenPlay, "game"};

const SceneRow* sceneRow(int32_t value) {
    if (value < 0) return &beforeFirst;
    return value < Scenes ? &rows[value] : &pastLast;
}
