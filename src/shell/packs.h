// The two data packs at start-up: read on a thread of their own from right after SDL_Init, so that
// inflating the remastered pack overlaps making the window and reading the saves, and turned into
// textures on the main thread, each image as soon as it has been read. The two threads meet only in
// one queue (assets/handoff.h); without a thread (in a page) the same route makes each texture at once.
#pragma once

// Starts reading the resource pack and, unless classicArt, the remastered pack after it. Call after
// SDL_Init, which may start helper processes: nothing may fork while the reader runs. Needs no renderer.
void startReadingPacks(bool classicArt);
// Puts what is being read into the state record and makes its textures (needs the renderer), until
// the reading ends; on failure prints the failing pack's one line and returns false. A request to
// quit meanwhile (a signal, the window closed) ends it too, silently, with a.quitRequested set.
bool loadPacks();
// Ends a reading that loadPacks did not finish, and lets its images go; nothing when there is none.
// Returns within seconds even when the reader cannot stop.
void stopReadingPacks();
