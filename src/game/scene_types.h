// The scenes of the program and what the simulation asks of each: the types, for the state record.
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
    SceneControls, // the keys and pad inputs of every action, reached from the options
    Scenes, // the number of scenes
};

struct SceneRow {
    bool inPlay;   // a game is on screen: its keys steer, fire, pause and leave
    bool pausable; // P, a pad's Start and a lost focus pause it
};
