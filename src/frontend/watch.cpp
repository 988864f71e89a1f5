#include "frontend/watch.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "frontend/blink.h"
#include "frontend/controls.h"
#include "frontend/layout.h"
#include "frontend/menu_action.h"
#include "frontend/panel.h"
#include "replay/replay_store.h"
#include "replay/rules.h"
#include "text/catalog.h"
#include "text/font.h"

enum { LingerTicks = 120 };

// Loads the replay at path into recording when this version plays it as it was played: a release
// with other rules would not. why names the reason when not, fault its kind.
static bool loadWatchable(const char* path, Recording* recording, char* why, size_t room, ReplayFault* fault) {
    char version[ReplayMostVersionBytes + 1];
    if (!path) {
        std::snprintf(why, room, "no folder");
        *fault = ReplayMissing;
        return false;
    }
    if (!loadReplay(path, recording, version, sizeof version, why, room, fault)) return false;
    if (recording->rules == ReplayRules) return true;
    std::snprintf(why, room, "recorded by version %s of the game, under other rules", version);
    *fault = ReplayOtherRules;
    return false;
}

ReplayFault replayFault(const char* path, uint8_t* assists) {
    static Recording probe;
    char why[160];
    ReplayFault fault = ReplayOk;
    bool watchable = loadWatchable(path, &probe, why, sizeof why, &fault);
    if (assists) *assists = watchable ? probe.assists : 0;
    return fault;
}

bool startWatching(const char* path, const char* name, bool attract, bool quiet) {
    char why[160];
    ReplayFault fault = ReplayOk;
    if (!loadWatchable(path, &a.replays.watched, why, sizeof why, &fault)) {
        if (!quiet) std::fprintf(stderr, "Cannot watch %s: %s.\n", path ? path : "the replay", why);
        return false;
    }
    watchRecording(name, attract);
    return true;
}

void watchRecording(const char* name, bool attract) {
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
        // A demo of the attract mode ends in time for the title's next turn, however long the run.
        int32_t last = w->attract && a.replays.watched.steps > AttractDemoSteps ? AttractDemoSteps : a.replays.watched.steps;
        if (w->next >= last) {
            if (++w->linger >= LingerTicks) stopWatching();
            return;
        }
        replayStep(&a.game, a.replays.watched.words[w->next++]);
    }
}

void watchAction(uint32_t actions) {
    Watch* w = &a.replays.watch;
    if (w->attract || (actions & (ActionBack | ActionLeave))) stopWatching();
    else if (actions & (ActionPause | ActionFire)) w->paused = !w->paused;
    else if (actions & ActionRight) w->speed = w->speed == 1 ? 2 : w->speed == 2 ? 4 : 1;
}

void watchSpeed(int32_t speed) {
    if (a.replays.watch.attract) stopWatching();
    else a.replays.watch.speed = speed;
}

void holdWatching() {
    if (!a.replays.watch.attract) a.replays.watch.paused = true;
}

int32_t shownShipModel() {
    return a.replays.watch.on ? a.replays.watched.shipModel : a.settings.shipModel;
}

// Where the mark stands: right-aligned on the heat gauge's line, below the formations' flight.
static void markAt(const char* line, uint8_t red, uint8_t green, uint8_t blue) {
    outlinedText(HudRight - textWidth(line, 1), HudBottomY, line, red, green, blue);
}

// The attract mode's mark: DEMO, with the hall entry's name when the demo is its run, and a
// blinking call to press a key under the head-up display.
static void demoMark(const Watch* w) {
    char line[128];
    std::snprintf(line, sizeof line, "%s%s%s", message(a.activeLanguage, MsgDemo), *w->name ? "  " : "", w->name);
    // A badge of its own, so the mark reads at a glance as no game of the watcher's.
    int32_t width = textWidth(line, 1);
    panel(HudRight - width - 5, HudBottomY - 4, width + 10, 17);
    markAt(line, 255, 223, 100);
    if (blinkOn(w->next)) outlinedCentred(HudTopY + 17, message(a.activeLanguage, MsgPressAnyKey), 255, 255, 255);
}

void drawWatchMark() {
    const Watch* w = &a.replays.watch;
    if (w->attract) {
        demoMark(w);
        return;
    }
    char line[128];
    const char* name = w->name;
    if (!*name && (a.replays.watched.flags & ReplayPractice)) name = message(a.activeLanguage, MsgPractice);
    std::snprintf(line, sizeof line, "%s%s%s  %dX", message(a.activeLanguage, MsgReplay), *name ? "  " : "", name,
                  w->speed);
    // A long name in a wide language would reach the overheat warning: the speed and the word stay.
    int32_t warningEnd = HeatWarningX + textWidth(message(a.activeLanguage, MsgOverheated), 1) + 8;
    if (HudRight - textWidth(line, 1) < warningEnd)
        std::snprintf(line, sizeof line, "%s  %dX", message(a.activeLanguage, MsgReplay), w->speed);
    markAt(line, 255, 223, 100);
    if (w->paused) centred(186, message(a.activeLanguage, MsgPaused), 1, 255, 230, 119);
    char pause[64];
    controlNames(ControlPause, pause, sizeof pause);
    std::snprintf(line, sizeof line, message(a.activeLanguage, MsgReplayBoundKeys), pause);
    outlinedCentred(38, line, 173, 174, 231);
}
