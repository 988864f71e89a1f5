// The mouse cursor: out of the way while a game is on screen, there in the menus.
#pragma once
#include <cstdint>

// True when the cursor is shown in scene: the menus, the pause screen and name entry.
bool cursorWanted(int32_t scene);
// Shows or hides the cursor as the current scene wants, touching it only when that changes.
void followCursor();
