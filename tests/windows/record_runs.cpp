// Records two runs with the Windows build's simulation, for the native build to prove: a careful
// player that clears waves, and a restless one that plays to game over. The same seeds and players
// give the same files on every platform. Usage: record_runs.exe OUTPUT-FOLDER/
#include <cstdio>

#include "core/version.h"
#include "replay/autopilot.h"
#include "replay/replay_store.h"

static Recording recording;
static Game game;

static const struct {
    const char* name;
    uint32_t seed;
    bool careful;
    int32_t ship;
} runs[] = {
    {"careful.vmr", 35021, true, 2},
    {"restless.vmr", 777, false, 5},
};

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: record_runs OUTPUT-FOLDER/\n", stderr);
        return 2;
    }
    for (const auto& run : runs) {
        Player player;
        player.rng.seed(run.seed);
        player.careful = run.careful;
        recordAutopilotGame(&player, &game, &recording, run.seed, run.ship, 20 * 60 * 60);
        if (!saveReplay(argv[1], run.name, &recording, MAGPIE_VERSION)) {
            std::fprintf(stderr, "record_runs: cannot write %s%s\n", argv[1], run.name);
            return 1;
        }
    }
    return 0;
}
