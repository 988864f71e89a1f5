// The two data packs at start-up: read on a thread of their own from the program's first moment,
// so that inflating the remastered pack overlaps SDL's and the window system's start-up, and turned
// into textures on the main thread, each image as soon as it has been read.
#pragma once

// Starts reading the resource pack and, unless classicArt, the remastered pack after it. Needs no
// SDL_Init and no renderer.
void startReadingPacks(bool classicArt);
// Makes the textures of what is being read (needs the renderer) and waits for the reading to end;
// on failure prints the failing pack's one line and returns false.
bool loadPacks();
// Waits for a reading that loadPacks never took and lets its images go; nothing when there is none.
void stopReadingPacks();
