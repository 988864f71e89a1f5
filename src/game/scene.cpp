#include "game/scene.h"

// Columns: in play, pausable.
static const SceneRow rows[] = {
    {false, false}, // title
    {false, false}, // hall
    {false, false}, // preferences
    {false, false}, // help
    {false, false}, // about
    {true, true},   // hyperspace
    {true, true},   // wave intro
    {true, true},   // play
    {true, false},  // pause
    {true, false},  // ship lost
    {false, false}, // game over
    {false, false}, // name entry
    {false, false}, // options
    {false, false}, // controls
};
static_assert(sizeof rows / sizeof rows[0] == Scenes, "one row per scene");

static const SceneRow outside = {false, false};

const SceneRow* sceneRow(int32_t value) {
    return value >= 0 && value < Scenes ? &rows[value] : &outside;
}
