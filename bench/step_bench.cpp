#include <benchmark/benchmark.h>

#include <cstring>

#include "game/formation.h"
#include "game/step.h"

namespace {

const int Stretch = 64;

// Fire pressed every other tick while the mouse sweeps the ship across the field.
uint64_t busyInput(int tick) {
    float x = static_cast<float>(40 + (tick * 7) % 430);
    return inputWord(InputMouse | (tick % 2 ? uint64_t{InputFire} : 0), x);
}

int activeShots(const Shot* shots) {
    int n = 0;
    for (int i = 0; i < MaxShots; i++) n += shots[i].active;
    return n;
}

int livingEnemies(const Game* game) {
    int n = 0;
    for (int i = 0; i < game->enemyCount; i++) n += game->enemies[i].alive;
    return n;
}

// True when the next stretch of steps from this game stays in play.
bool staysInPlay(const Game* game) {
    static Game trial;
    trial = *game;
    for (int t = 0; t < Stretch; t++) step(&trial, busyInput(t));
    return trial.scene == ScenePlay;
}

// Wave 7's 46 enemies a little into play, with laser and enemy shots in flight, at a moment the
// ship survives the next stretch.
bool busyGame(Game* game) {
    std::memset(game, 0, sizeof *game);
    begin(game, true, 7);
    game->wave = 7;
    makeFormation(game);
    scene(game, ScenePlay);
    game->lives = 1000; // a lost ship only delays the search
    for (int t = 0; t < 5000; t++) {
        step(game, busyInput(t));
        game->sounds = 0;
        bool busy = game->scene == ScenePlay && livingEnemies(game) >= 40 && activeShots(game->enemyShots) >= 4 &&
                    activeShots(game->shots) >= 2;
        if (t >= 40 && busy && staysInPlay(game)) return true;
    }
    return false;
}

// One step of the busiest play; the game is put back to the same busy moment every 64 steps so
// that every measured step is a full play tick.
void stepBusiestPlay(benchmark::State& state) {
    static Game start, game;
    if (!busyGame(&start)) {
        state.SkipWithError("no busy moment found");
        return;
    }
    game = start;
    state.counters["enemies"] = livingEnemies(&start);
    state.counters["enemyShots"] = activeShots(start.enemyShots);
    state.counters["laserShots"] = activeShots(start.shots);
    int t = 0;
    for (auto _ : state) {
        if (t == Stretch) {
            std::memcpy(&game, &start, sizeof game);
            t = 0;
        }
        step(&game, busyInput(t++));
        benchmark::DoNotOptimize(&game);
    }
}
BENCHMARK(stepBusiestPlay);

} // namespace
