// The interactive loop in a web page: the browser calls one iteration per display frame, so there
// is no sleep, and a request to quit has nowhere to go but back to the title.
#include <SDL.h>
#include <emscripten.h>

#include "core/state.h"
#include "frontend/event.h"
#include "platform/loop.h"
#include "shell/loop.h"

const bool audioAfterFirstFrame = true;

static void iterate() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A hidden tab gets no frames; the game waits paused for the player to come back.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN) pausePlay();
        event(&e);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    bool drew = runFrame(static_cast<double>(now - a.loopCounter) / static_cast<double>(SDL_GetPerformanceFrequency()));
    a.loopCounter = now;
    // The page shows its loading line until then.
    if (drew && !a.loopDrew) {
        a.loopDrew = true;
        EM_ASM(if (Module.firstFrame) Module.firstFrame());
    } else if (a.audioPending) {
        a.audioPending = false;
        openAudio();
    }
    if (a.quitRequested) {
        a.quitRequested = false;
        finishPlaying();
    }
}

int runLoop() {
    a.loopCounter = SDL_GetPerformanceCounter();
    a.loopSeconds = 0.0;
    emscripten_set_main_loop(iterate, 0, 1);
    return 0;
}
