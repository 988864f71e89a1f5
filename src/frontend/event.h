// Input events and menu navigation.
#pragma once
#include <SDL.h>

// Handles one platform event.
void event(const SDL_Event* e);
