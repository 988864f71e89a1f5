// Records the attract mode's demo run: the steady autopilot plays a fixed seed for a minute and
// a half, so every build makes the same file. Usage: magpie-demo OUTPUT-FOLDER/
#include <cstdio>

#include "core/version.h"
#include "replay/autopilot.h"
#include "replay/replay_store.h"

enum : int32_t { DemoSeed = 20261215, DemoSteps = 90 * 60 };

static Recording recording;
static Game game;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: magpie-demo OUTPUT-FOLDER/\n", stderr);
        return 2;
    }
    Player player;
    player.rng.seed(DemoSeed);
    player.careful = true;
    player.steady = true;
    recordAutopilotGame(&player, &game, &recording, DemoSeed, 0, DemoSteps);
    if (!saveReplay(argv[1], "demo.vmr", &recording, MAGPIE_VERSION)) {
        std::fprintf(stderr, "magpie-demo: cannot write %sdemo.vmr\n", argv[1]);
        return 1;
    }
    return 0;
}
