// The pad's rumble, which play and the options' RUMBLE row both ask for.
#pragma once
#include <cstdint>

// Shakes the pad used last for the game's sound events that a player should feel: hard for the
// ship's loss, lighter for an extra ship. Nothing when rumble is off in the options or the pad
// cannot rumble.
void padRumble(uint32_t sounds);
