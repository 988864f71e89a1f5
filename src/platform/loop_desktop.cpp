// The interactive loop on a desktop: the game polls its events and sleeps a millisecond when less
// than a tick has built up.
#include "platform/loop.h"

#include <SDL.h>

#include "core/state.h"
#include "frontend/event.h"

const bool audioAfterFirstFrame = false;
const bool playOnUnwatchableReplay = false;

int runLoop() {
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    a.loop.counter = SDL_GetPerformanceCounter();
    a.loop.seconds = 0.0;
    while (!a.quitRequested) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) event(&e);
        Uint64 now = SDL_GetPerformanceCounter();
        if (!runFrame(static_cast<double>(now - a.loop.counter) / frequency)) SDL_Delay(1);
        a.loop.counter = now;
    }
    // Closing the window in the middle of a game leaves it, as Escape would.
    finishPlaying();
    return 0;
}
