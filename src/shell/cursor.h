// The mouse cursor: out of the way while a game is on screen, there in the menus.
#pragma once

// Shows or hides the cursor as the current scene wants, touching it only when that changes.
void followCursor();
