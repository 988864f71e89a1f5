// Whether the accelerated renderer would be OpenGL on a software rasteriser, found out where that can
// happen (Linux, gl_probe_linux.cpp) and nowhere else (gl_probe_none.cpp).
#pragma once

// True when an OpenGL renderer string names a software rasteriser (Mesa's llvmpipe, softpipe
// or swrast), where "accelerated" means a second, slower software renderer.
bool softwareGl(const char* glRenderer);

// In interactive mode on Linux, unless the player named a driver in SDL_RENDER_DRIVER, finds out
// whether the accelerated renderer would run on a software rasteriser: at once when the machine
// has no GPU device, else in a short-lived child process that makes one and asks. Call before
// SDL_Init, so that a child shares no connection with the game.
void startGlProbe(bool smoke);
// The probe's answer, waiting a few seconds at most for the child; false when none was started.
bool glProbeFoundSoftware();
