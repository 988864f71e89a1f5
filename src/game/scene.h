// The scenes of the program, and one row per scene of what the simulation and the frame driver
// ask of it. What a scene looks like is the front end's own table.
#pragma once
#include <cstdint>

enum Scene : int32_t {
    SceneTitle,
    SceneHall,
    ScenePrefs,
    SceneHelp,
    SceneAbout,
    SceneHyperspace,
    SceneWaveIntro,
    ScenePlay,
    ScenePause,
    SceneShipLost,
    SceneGameOver,
    SceneNameEntry,
    SceneOptions, // the options kept beside the preferences: volumes, full screen, rumble
    Scenes, // the number of scenes
};

struct SceneRow {
    bool inPlay;   // a game is on screen: its keys steer, fire, pause and leave
    bool pausable; // P, a pad's Start and a lost focus pause it
};

// The row of a scene; a number outside the scenes is neither in play nor pausable.
const SceneRow* sceneRow(int32_t value);
