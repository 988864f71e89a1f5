#include "frontend/runs.h"

#include <cstdio>
#include <cstdlib>

#include "core/state.h"
#include "core/version.h"
#include "frontend/watch.h"
#include "game/formation.h"
#include "persist/options.h"
#include "platform/file.h"
#include "replay/assists.h"
#include "replay/replay_store.h"

void startRun(bool skipHyperspace, uint32_t seed, int32_t wave) {
    bool practice = wave > 1 && wave <= Waves;
    beginAt(&a.game, skipHyperspace, seed, practice ? wave : 1);
    startRecording(&a.replays.recording, seed, skipHyperspace, a.settings.shipModel);
    if (practice) recordPractice(&a.replays.recording, wave);
    const PlayOptions* o = &a.options;
    recordAssists(&a.replays.recording, assistBits(o->autoFire, o->fewerFlashes, o->slowSteps));
}

// The assists of the run on screen: the watched one's, or those the run being played was begun with.
static uint8_t shownAssists() {
    if (a.replays.watch.on) return a.replays.watched.assists;
    return a.replays.recording.active ? a.replays.recording.assists : 0;
}

int32_t runSpeedPercent() {
    return assistSpeedPercent(shownAssists());
}

bool autoFireOn() {
    return !a.replays.watch.on && (shownAssists() & AssistAutoFire);
}

bool fewerFlashesShown() {
    // A watcher who asked for fewer flashes sees fewer, whoever played the run.
    return (shownAssists() & AssistFewerFlashes) || a.options.fewerFlashes;
}

bool practiceRun() {
    return ((a.replays.watch.on ? a.replays.watched.flags : a.replays.recording.flags) & ReplayPractice) != 0;
}

// One file write when a run ends, never during it; the furthest wave reached goes with it.
static void keepLastRun() {
    if (a.prefPath && !saveReplay(a.prefPath, LastRunFile, &a.replays.recording, MAGPIE_VERSION))
        std::fprintf(stderr, "The last run could not be kept in %s.\n", a.prefPath);
    saveOptions();
}

void recordTick(uint64_t word, bool paused) {
    bool was = a.replays.recording.active;
    recordStep(&a.replays.recording, word, paused, &a.game);
    if (was && a.game.wave > a.options.reachedWave) a.options.reachedWave = a.game.wave;
    if (was && a.replays.recording.ended) keepLastRun();
}

void resumeRun() {
    recordResume(&a.replays.recording, &a.game);
}

void leaveRun() {
    if (!a.replays.recording.active) return;
    recordLeaving(&a.replays.recording, &a.game);
    keepLastRun();
}

void keepHallReplay(const HighScore* entry) {
    // The run must be the one the entry was made from: ended, with this score.
    if (!a.prefPath || !a.replays.recording.ended || a.replays.recording.score != entry->score) return;
    char name[40];
    hallReplayName(entry, name, sizeof name);
    if (saveReplay(a.prefPath, name, &a.replays.recording, MAGPIE_VERSION)) return;
    // A file of that name left by an earlier entry of the same score, wave and name is another run.
    char* path = replayPath(name);
    if (path) fileRemove(path);
    std::free(path);
    std::fprintf(stderr, "The replay of this hall of fame entry could not be kept in %s.\n", a.prefPath);
}

void dropFallenHallReplays(const HighScore* before) {
    dropFallenReplays(a.prefPath, before, a.settings.hallOfFame);
}

// Whether the replay file of that name in the preference folder can be watched, and why not: one
// that is damaged, cut short or from another version is not offered.
static ReplayFault replayThere(const char* name, uint8_t* assists = nullptr) {
    char* path = replayPath(name);
    ReplayFault fault = replayFault(path, assists);
    std::free(path);
    return fault;
}

// The hall row's replay, when it can be watched, and whether it was played with assists: arcade.txt
// keeps the format older releases read, so the sign beside an assisted entry comes from its replay.
static void findRowReplay(int32_t row, const char* name) {
    uint8_t assists = 0;
    a.replays.hallFaults[row] = replayThere(name, &assists);
    if (a.replays.hallFaults[row] != ReplayOk) return;
    a.replays.hallReplays |= 1u << row;
    if (assists) a.replays.hallAssisted |= 1u << row;
}

void findHallReplays() {
    a.replays.hallReplays = 0;
    a.replays.hallAssisted = 0;
    a.replays.hallRefusal = ReplayOk;
    char name[40];
    for (int32_t row = 0; row < HallEntries; row++) {
        a.replays.hallFaults[row] = ReplayMissing;
        if (a.settings.hallOfFame[row].score == 0) continue;
        hallReplayName(&a.settings.hallOfFame[row], name, sizeof name);
        findRowReplay(row, name);
    }
    findRowReplay(LastRunRow, LastRunFile);
    if (a.replays.hallPick >= 0 && !(a.replays.hallReplays & (1u << a.replays.hallPick))) a.replays.hallPick = -1;
}

bool watchHallRow(int32_t row) {
    if (row < 0 || row > LastRunRow || !(a.replays.hallReplays & (1u << row))) return false;
    char name[40];
    if (row == LastRunRow) std::snprintf(name, sizeof name, "%s", LastRunFile);
    else hallReplayName(&a.settings.hallOfFame[row], name, sizeof name);
    char* path = replayPath(name);
    bool started = startWatching(path, row == LastRunRow ? "" : a.settings.hallOfFame[row].name, false, false);
    std::free(path);
    return started;
}

char* replayPath(const char* name) {
    return a.prefPath ? filePath(a.prefPath, name) : nullptr;
}

bool hallHasReplay(const HighScore* entry) {
    if (entry->score == 0) return false;
    char name[40];
    hallReplayName(entry, name, sizeof name);
    return replayThere(name) == ReplayOk;
}
