// The interactive loop in a web page: the browser calls one iteration per display frame, so there
// is no sleep, and a request to quit has nowhere to go but back to the title.
#include <SDL.h>
#include <emscripten.h>

#include "core/state.h"
#include "frontend/event.h"
#include "frontend/play_screen.h"
#include "platform/loop.h"

const bool audioAfterFirstFrame = true;
const bool playOnUnwatchableReplay = true;

static void iterate() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A hidden tab gets no frames; the game waits paused for the player to come back.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN) pausePlay();
        event(&e);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    bool drew = runFrame(static_cast<double>(now - a.loop.counter) / static_cast<double>(SDL_GetPerformanceFrequency()));
    a.loop.counter = now;
    // The page shows its loading line until then.
    if (drew && !a.loop.drew) {
        a.loop.drew = true;
        EM_ASM(if (Module.firstFrame) Module.firstFrame());
    } else if (a.loop.audioPending) {
        a.loop.audioPending = false;
        openAudio();
    }
    if (a.quitRequested) {
        a.quitRequested = false;
        finishPlaying();
    }
}

int runLoop() {
    a.loop.counter = SDL_GetPerformanceCounter();
    a.loop.seconds = 0.0;
    emscripten_set_main_loop(iterate, 0, 1);
    return 0;
}
