// Choosing and creating the one renderer for the window.
#pragma once
#include <SDL.h>

// True when an OpenGL renderer string names a software rasteriser (Mesa's llvmpipe, softpipe
// or swrast), where "accelerated" means a second, slower software renderer.
bool softwareGl(const char* glRenderer);

// In interactive mode on Linux, unless the player named a driver in SDL_RENDER_DRIVER, finds out
// whether the accelerated renderer would run on a software rasteriser: at once when the machine
// has no GPU device, else in a short-lived child process that makes one and asks. Call before
// SDL_Init, so that a child shares no connection with the game.
void startGlProbe(bool smoke);

// The game's renderer: software in smoke mode, when the player chose it, when the probe found a
// software rasteriser, or when the accelerated one with vertical sync cannot be made; otherwise
// that accelerated one. None on failure.
SDL_Renderer* createRenderer(SDL_Window* window, bool smoke);
