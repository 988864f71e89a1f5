// Choosing and creating the one renderer for the window; whether OpenGL would be a software
// rasteriser is the platform's question (platform/gl_probe.h).
#pragma once
#include <SDL.h>

// The game's renderer: software in smoke mode, when the player chose it, when the probe found a
// software rasteriser, or when the accelerated one with vertical sync cannot be made; otherwise
// that accelerated one. None on failure.
SDL_Renderer* createRenderer(SDL_Window* window, bool smoke);
