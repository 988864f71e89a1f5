#include <SDL.h>

#include <cstdio>

#include "assets/textures.h"
#include "audio/device.h"
#include "core/state.h"
#include "frontend/draw.h"
#include "frontend/event.h"
#include "frontend/name_entry.h"
#include "frontend/play_screen.h"
#include "frontend/runs.h"
#include "game/scene.h"
#include "online/online.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "platform/loop.h"
#include "shell/cursor.h"
#include "shell/pacing.h"
#include "shell/tick.h"

bool runFrame(double elapsed) {
    // The score server's answers, once a frame, whether or not a tick is due.
    onlinePoll();
    int ticks = takeTicks(&a.loop.seconds, elapsed, runSpeedPercent());
    if (ticks == 0) return false;
    for (int i = 0; i < ticks; i++) tick();
    followCursor();
    if (a.settings.grayscale) makeGrayTwins();
    draw();
    return true;
}

enum { ExitLockSeconds = 10 };

void finishPlaying() {
    if (sceneRow(a.game.scene)->inPlay && !a.replays.watch.on) leaveGame();
    keepScoreAtQuit();
    // A run that ended short of the hall goes to the outbox, to be sent at the next start.
    sendRun(runName());
    // Another copy in a slow save may hold the lock for a while; the last save waits longer for it.
    save(ExitLockSeconds);
    saveOptions(ExitLockSeconds);
}

// Sound is started on its own, after the video: a sound system or device that cannot start leaves the
// game silent, said once, instead of keeping it from starting.
void openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) a.audioDevice = openAudioDevice(&a.audio);
    if (!a.audioDevice) std::fprintf(stderr, "Playing without sound: %s\n", SDL_GetError());
}
