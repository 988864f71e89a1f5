// Input events and menu navigation.
#pragma once
#include <SDL.h>

#include <cstdint>

// Handles one platform event.
void event(const SDL_Event* e);
// Acts on a fresh press of the key sc as the keyboard does, apart from marking it held and
// latching fire; the pads hand their presses on through it.
void keyAction(int32_t sc, bool alt);
// Pauses a running hyperspace, wave intro or play, keeping its scene and timer for the resume.
void pausePlay();
// Leaves the game in play for the title; its run ends as it stood before any pause and is kept.
void leaveGame();
