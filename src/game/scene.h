// The scenes of the program, and one row per scene of what the simulation and the frame driver
// ask of it. What a scene looks like is the front end's own table.
#pragma once
#include <cstdint>

#include "game/scene_types.h"

// The row of a scene; a number outside the scenes is neither in play nor pausable.
const SceneRow* sceneRow(int32_t value);
