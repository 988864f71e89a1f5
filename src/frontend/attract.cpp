#include "frontend/attract.h"

#include <cstdlib>

#include "core/state.h"
#include "frontend/runs.h"
#include "frontend/watch.h"
#include "game/scene.h"
#include "replay/replay_store.h"

// The best hall entry with a replay, else the demo run found beside the packs.
static bool startAttract() {
    for (const HighScore& entry : a.settings.hallOfFame) {
        if (!hallHasReplay(&entry)) continue;
        char name[40];
        hallReplayName(&entry, name, sizeof name);
        char* path = replayPath(name);
        bool started = startWatching(path, entry.name, true, true);
        std::free(path);
        if (started) return true;
    }
    return a.replays.demoPath && startWatching(a.replays.demoPath, "", true, true);
}

void attractTick() {
    if (a.game.scene != SceneTitle || a.replays.watch.on) {
        a.idleTicks = 0;
        return;
    }
    if (++a.idleTicks < AttractIdleTicks) return;
    a.idleTicks = 0;
    startAttract();
}
