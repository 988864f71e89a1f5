// Moving from one scene to another as the menus do.
#pragma once
#include <cstdint>

// Switches scene with the reset that follows every scene change of the menus: cursor 0, no key
// capture, clear not armed; the hall looks again for the replays it can show.
void changeScene(int32_t scene);
