/*
 * Answers how a scene is presented by indexing a constant table with the scene number. The rows do
 * not name their scene, so their order must follow the Scene enum; the static_assert catches a
 * missing or extra row, but not two swapped ones. Numbers outside the table get one of two
 * fallback rows, so the result is a valid pointer to static data for any number.
 */
#include "frontend/screen_table.h"

#include "game/scene.h"

// Columns: cursor shown, ship drawn, message box, stars, screen, capture name.
static const ScreenRow rows[] = {
    {true, true, BoxNone, StarsByTimer, ScreenTitle, "title"},
    {true, true, BoxNone, StarsByTimer, ScreenHall, "hall"},
    // The smoke run draws the preferences in grayscale.
    {true, true, BoxNone, StarsByTimer, ScreenPrefs, "options-gray"},
    {true, true, BoxNone, StarsByTimer, ScreenHelp, "game"},
    {true, true, BoxNone, StarsByTimer, ScreenAbout, "game"},
    {false, true, BoxNone, StarsStreaks, ScreenHyperspace, "game"},
    {false, true, BoxWaveIntro, StarsByPlayClock, ScreenPlay, "game"},
    {false, true, BoxNone, StarsByPlayClock, ScreenPlay, "game"},
    {true, true, BoxPaused, StarsByPlayClock, ScreenPlay, "game"},
    {false, false, BoxNone, StarsByPlayClock, ScreenPlay, "game"},
    {false, false, BoxGameOver, StarsByTimer, ScreenPlay, "game"},
    {true, false, BoxNameEntry, StarsByTimer, ScreenPlay, "game"},
    {true, true, BoxNone, StarsByTimer, ScreenOptions, "options-more"},
    {true, true, BoxNone, StarsByTimer, ScreenControls, "controls"},
};
static_assert(sizeof rows / sizeof rows[0] == Scenes, "one row per scene");

static const ScreenRow beforeFirst = {true, true, BoxNone, StarsByTimer, ScreenNone, "game"};
static const ScreenRow pastLast = {true, true, BoxNone, StarsByTimer, ScreenPlay, "game"};

const ScreenRow* screenRow(int32_t scene) {
    if (scene < 0) return &beforeFirst;
    // The 14 rows answer scenes 0 to 13; 14 is the first number to get pastLast.
    return scene < Scenes ? &rows[scene] : &pastLast;
}
