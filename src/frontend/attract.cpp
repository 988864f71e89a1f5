#include "frontend/attract.h"

#include <cstdlib>

#include "core/state.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/watch.h"
#include "game/scene.h"
#include "replay/autopilot.h"
#include "replay/replay_store.h"

// Each demo's wave and seeds, chosen so the autopilot keeps its ships through the demo's time;
// the late one clears wave 13 and shows the last wave too.
static const struct {
    int32_t wave;
    uint32_t seed;       // the game's
    uint32_t playerSeed; // the autopilot's
} demoRuns[AttractDemoKinds] = {{1, 23757, 3}, {7, 23757, 3}, {13, 15838, 2}};

int32_t attractDemoWave(int32_t kind) { return demoRuns[kind].wave; }

void makeDemo(int32_t kind, Recording* into) {
    static Game scratch;
    Player player;
    player.rng.seed(demoRuns[kind].playerSeed);
    player.careful = true;
    player.steady = true;
    recordAutopilotRun(&player, &scratch, into, demoRuns[kind].seed, a.settings.shipModel, demoRuns[kind].wave,
                       AttractDemoSteps);
}

// The best hall entry with a replay: a whole game from the first wave, as played here.
static bool startHallDemo() {
    for (const HighScore& entry : a.settings.hallOfFame) {
        if (!hallHasReplay(&entry)) continue;
        char name[40];
        hallReplayName(&entry, name, sizeof name);
        char* path = replayPath(name);
        bool started = startWatching(path, entry.name, true, true);
        std::free(path);
        if (started) return true;
    }
    return false;
}

// The early demo is the hall's best run when it has one, else the build's demo run; failing both,
// and for the later waves, the autopilot plays one now.
static void startDemo(int32_t kind) {
    if (kind == AttractDemoEarly &&
        (startHallDemo() || (a.replays.demoPath && startWatching(a.replays.demoPath, "", true, true))))
        return;
    makeDemo(kind, &a.replays.watched);
    watchRecording("", true);
}

static void demoTurn() {
    changeScene(SceneTitle);
    int32_t kind = a.attract.nextDemo;
    a.attract.nextDemo = (kind + 1) % AttractDemoKinds;
    a.attract.turn = AttractDemo;
    startDemo(kind);
}

void attractTick() {
    if (a.attract.turn == AttractHall && a.game.scene == SceneHall) {
        if (++a.attract.ticks >= AttractHallTicks) demoTurn();
        return;
    }
    // A demo that ran out gives the title a shorter turn than a player's idle title has.
    if (a.attract.turn == AttractDemo) a.idleTicks = AttractIdleTicks - AttractTitleTicks;
    a.attract.turn = AttractTitle;
    if (a.game.scene != SceneTitle) {
        a.idleTicks = 0;
        return;
    }
    if (++a.idleTicks < AttractIdleTicks) return;
    a.idleTicks = 0;
    changeScene(SceneHall);
    a.attract.turn = AttractHall;
    a.attract.ticks = 0;
}

bool attractInput() {
    a.idleTicks = 0;
    bool hall = a.attract.turn == AttractHall;
    a.attract.turn = AttractTitle;
    if (hall) changeScene(SceneTitle);
    return hall;
}
