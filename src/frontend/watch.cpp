#include "frontend/watch.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "core/version.h"
#include "frontend/panel.h"
#include "frontend/runs.h"
#include "replay/replay_store.h"
#include "text/catalog.h"
#include "text/font.h"

enum { LingerTicks = 120 };

bool startWatching(const char* path, const char* name, bool attract, bool quiet) {
    char version[ReplayMostVersionBytes + 1], why[160];
    if (!path || !loadReplay(path, &a.replays.watched, version, sizeof version, why, sizeof why)) {
        if (!quiet) std::fprintf(stderr, "Cannot watch %s: %s.\n", path ? path : "the replay", path ? why : "no folder");
        return false;
    }
    // Another version's rules may differ, so its runs would not play as they were played.
    if (std::strcmp(version, MAGPIE_VERSION) != 0) {
        if (!quiet) std::fprintf(stderr, "Cannot watch %s: recorded by version %s of the game.\n", path, version);
        return false;
    }
    Watch* w = &a.replays.watch;
    w->saved = a.game;
    w->backCursor = a.menuCursor;
    w->on = true;
    w->attract = attract;
    w->paused = false;
    w->speed = 1;
    w->next = 0;
    w->linger = 0;
    std::snprintf(w->name, sizeof w->name, "%s", name ? name : "");
    beginRecorded(&a.game, &a.replays.watched);
    SDL_StopTextInput();
    return true;
}

void stopWatching() {
    Watch* w = &a.replays.watch;
    if (!w->on) return;
    w->on = false;
    a.game = w->saved;
    a.menuCursor = w->backCursor;
    a.idleTicks = 0;
}

void watchTick() {
    Watch* w = &a.replays.watch;
    if (w->paused) return;
    for (int32_t i = 0; i < w->speed; i++) {
        if (w->next >= a.replays.watched.steps) {
            if (++w->linger >= LingerTicks) stopWatching();
            return;
        }
        replayStep(&a.game, a.replays.watched.words[w->next++]);
    }
}

void watchKey(int32_t scancode) {
    Watch* w = &a.replays.watch;
    if (w->attract || scancode == SDL_SCANCODE_ESCAPE) {
        stopWatching();
    } else if (scancode == SDL_SCANCODE_1 || scancode == SDL_SCANCODE_2 || scancode == SDL_SCANCODE_4) {
        w->speed = scancode == SDL_SCANCODE_1 ? 1 : scancode == SDL_SCANCODE_2 ? 2 : 4;
    } else if (scancode == SDL_SCANCODE_P || scancode == a.settings.bindings[BindFire]) {
        w->paused = !w->paused;
    }
}

int32_t shownShipModel() {
    return a.replays.watch.on ? a.replays.watched.shipModel : a.settings.shipModel;
}

void drawWatchMark() {
    const Watch* w = &a.replays.watch;
    char line[128];
    const char* name = w->name;
    if (!*name && (a.replays.watched.flags & ReplayPractice)) name = message(a.activeLanguage, MsgPractice);
    std::snprintf(line, sizeof line, "%s%s%s  %dX", message(a.activeLanguage, MsgReplay), *name ? "  " : "", name,
                  w->speed);
    centred(26, line, 1, 255, 223, 100);
    if (w->paused) centred(186, message(a.activeLanguage, MsgPaused), 1, 255, 230, 119);
    if (!w->attract) centred(38, message(a.activeLanguage, MsgReplayKeys), 1, 173, 174, 231);
}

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
