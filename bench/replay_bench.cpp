#include <benchmark/benchmark.h>

#include <vector>

#include "replay/autopilot.h"
#include "replay/replay_file.h"
#include "replay/verify.h"

namespace {

Recording loaded;
Game game;
std::vector<uint8_t> file(ReplayMostFileBytes);
std::vector<std::vector<uint8_t>> files;
int32_t totalSteps;

// The careful autopilot seldom lives ten minutes, so ten minutes of steps are played as as many
// games as it takes, each kept as its own file: what verifying a ten-minute run costs, step for step.
void tenMinutes() {
    static Recording recorded;
    Player player;
    player.rng.seed(42);
    player.careful = true;
    for (uint32_t seed = 1; totalSteps < 36000; seed++) {
        recordAutopilotGame(&player, &game, &recorded, seed, 0, 36000 - totalSteps);
        totalSteps += recorded.steps;
        size_t size = encodeReplay(&recorded, "1.3.0", file.data(), file.size());
        files.emplace_back(file.begin(), file.begin() + size);
    }
}

void VerifyTenMinutes(benchmark::State& state) {
    if (files.empty()) tenMinutes();
    char version[16];
    ReadFailure failure;
    size_t bytes = 0;
    for (const auto& f : files) bytes += f.size();
    for (auto _ : state) {
        for (const auto& f : files) {
            decodeReplay(f.data(), f.size(), &loaded, version, sizeof version, &failure);
            Verdict v = verifyRun(&loaded, &game);
            benchmark::DoNotOptimize(v);
        }
    }
    state.counters["steps"] = totalSteps;
    state.counters["games"] = static_cast<double>(files.size());
    state.counters["file bytes"] = static_cast<double>(bytes);
    // Real time is steps / 60 seconds; the figure is how many times faster than that a check runs.
    state.counters["x real time"] = benchmark::Counter(totalSteps / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(VerifyTenMinutes)->Unit(benchmark::kMillisecond);

} // namespace
