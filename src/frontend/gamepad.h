// Game controllers: hot-plugging, and their buttons and stick turned into the game's controls.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstdio>

#include "frontend/pad_types.h"

// Opens the controller subsystem and adds the mappings of an open gamecontrollerdb.txt, which it
// closes; none when there is no such file. Without the subsystem the game simply runs without pads.
void startPads(FILE* mappings);
// Closes every open controller.
void closePads();
// Handles one controller event: connection, removal, buttons and axes.
void padEvent(const SDL_Event* e);
// Lets go of every held pad control, as a focus loss does with the keys.
void releasePads();
// The controls held on the pad used last, or 0.
uint32_t padHeld();

// The controls a pad input (an SDL controller button, or PadTriggerLeft or PadTriggerRight) stands
// for: its fixed meaning, and fire, pause or leave when it is bound to one.
uint32_t padControls(int32_t input);
// The directions of one stick axis (0 x, 1 y) at value, given the ones held before: pushed past
// a quarter of the travel to hold, let back under three sixteenths to release.
uint32_t stickDirections(uint32_t held, int32_t axis, int32_t value);
// The MenuAction bits a fresh press of pad controls stands for: A chooses and takes a letter, B
// backs out and erases, Start chooses; the bound fire, pause and leave do those.
uint32_t padActions(uint32_t controls);
