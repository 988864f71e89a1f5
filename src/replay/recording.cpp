#include "replay/recording.h"

#include <cstddef>

#include "game/step.h"
#include "replay/rules.h"

// The hash reads the record's bytes, which must then mean the same on every build the run may be
// proven on: no padding whose value a compiler chooses (every gap is a named field the record's clear
// sets to 0) and the same layout on 32- and 64-bit targets.
static_assert(sizeof(Enemy) == 15 * 4 && sizeof(Shot) == 5 * 4 && sizeof(Explosion) == 4 * 4);
static_assert(offsetof(Game, shipX) == 11 * 4 && offsetof(Game, enemies) == 19 * 4);
static_assert(sizeof(Game) == 19 * 4 + sizeof(Enemy) * MaxEnemies + sizeof(Shot) * MaxShots * 2 +
                                  sizeof(Explosion) * MaxExplosions);

// The sound events are left out: they are the tick's message to the frame driver, which clears them
// once played, not part of the game's state.
uint64_t gameHash(const Game* game) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(game);
    const size_t soundsFrom = offsetof(Game, sounds), soundsTo = soundsFrom + sizeof game->sounds;
    uint64_t hash = 0xcbf29ce484222325u;
    for (size_t i = 0; i < sizeof *game; i++) {
        if (i >= soundsFrom && i < soundsTo) continue;
        hash ^= bytes[i];
        hash *= 0x100000001b3u;
    }
    return hash;
}

static uint64_t hashOn(uint64_t hash, uint8_t byte) {
    return (hash ^ byte) * 0x100000001b3u;
}

uint64_t checkpointHash(const Game* game, const Recording* recording) {
    uint64_t hash = gameHash(game);
    // An unassisted run keeps the hashes of the format that releases before assists read.
    if (!recording->assists) return hash;
    return hashOn(hashOn(hash, recording->shipModel), recording->assists);
}

void startRecording(Recording* recording, uint32_t seed, bool skipHyperspace, int32_t shipModel) {
    recording->active = true;
    recording->ended = false;
    recording->tooLong = false;
    recording->flags = skipHyperspace ? ReplaySkipHyperspace : 0;
    recording->shipModel = static_cast<uint8_t>(shipModel);
    recording->startWave = 1;
    recording->assists = 0;
    recording->seed = seed ? seed : 1;
    recording->rules = ReplayRules;
    recording->pausedPending = false;
    recording->steps = 0;
    recording->checkpoints = 0;
    recording->score = 0;
    recording->wave = 1;
}

void recordPractice(Recording* recording, int32_t wave) {
    recording->flags |= ReplayPractice;
    recording->startWave = static_cast<uint8_t>(wave);
}

void recordAssists(Recording* recording, uint8_t assists) {
    recording->assists = assists;
}

void beginRecorded(Game* game, const Recording* recording) {
    int32_t wave = (recording->flags & ReplayPractice) ? recording->startWave : 1;
    beginAt(game, (recording->flags & ReplaySkipHyperspace) != 0, recording->seed, wave);
}

static void finish(Recording* recording, const Game* game) {
    recording->active = false;
    recording->ended = !recording->tooLong;
    recording->score = game->score;
    recording->wave = game->wave;
    recording->hashes[recording->checkpoints++] = checkpointHash(game, recording);
}

static void append(Recording* recording, uint64_t word, const Game* after) {
    if (recording->steps >= static_cast<int32_t>(ReplayMostSteps)) {
        recording->tooLong = true;
        return;
    }
    recording->words[recording->steps++] = word;
    if (recording->steps % ReplayCheckpointSteps == 0)
        recording->hashes[recording->checkpoints++] = checkpointHash(after, recording);
}

// A pause's last step is written just before the next step, when the game record it left is known.
static void appendPaused(Recording* recording, const Game* resumed) {
    if (!recording->pausedPending) return;
    recording->pausedPending = false;
    append(recording, recording->pausedWord | ReplayPausedStep, resumed);
}

void recordStep(Recording* recording, uint64_t word, bool paused, const Game* after) {
    if (!recording->active) return;
    if (paused) {
        recording->pausedPending = true;
        recording->pausedWord = word;
        return;
    }
    append(recording, word, after);
    if (after->scene == SceneGameOver) finish(recording, after);
}

void recordResume(Recording* recording, const Game* resumed) {
    if (recording->active) appendPaused(recording, resumed);
}

void recordLeaving(Recording* recording, const Game* game) {
    if (!recording->active) return;
    appendPaused(recording, game);
    recording->flags |= ReplayLeft;
    finish(recording, game);
}

void replayStep(Game* game, uint64_t word) {
    if (word & ReplayPausedStep) {
        int32_t scene = game->scene, timer = game->timer;
        game->scene = ScenePause;
        game->timer = 0;
        step(game, word & ~static_cast<uint64_t>(ReplayPausedStep));
        game->scene = scene;
        game->timer = timer;
    } else {
        step(game, word);
    }
}
