#include "replay/verify.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "game/scene.h"
#include "replay/assists.h"
#include "replay/replay_file.h"
#include "replay/replay_store.h"
#include "replay/rules.h"

Verdict verifyRun(const Recording* r, Game* game) {
    Verdict v = {};
    beginRecorded(game, r);
    game->sounds = 0;
    int32_t checkpoint = 0;
    for (int32_t i = 0; i < r->steps; i++) {
        replayStep(game, r->words[i]);
        if ((i + 1) % ReplayCheckpointSteps == 0) {
            if (!v.badStep && checkpointHash(game, r) != r->hashes[checkpoint]) v.badStep = i + 1;
            checkpoint++;
        }
        game->sounds = 0;
    }
    v.steps = r->steps;
    v.score = game->score;
    v.wave = game->wave;
    v.hash = checkpointHash(game, r);
    if (!v.badStep && v.hash != r->hashes[r->checkpoints - 1]) v.badStep = r->steps;
    // The flag says how the run ended; it shows on a board, so it must be the ending the play reached.
    // The ship plays alike whatever it is and no board shows it: an unassisted run's is not proven, so
    // that its format stays the one older releases read; an assisted run's hashes cover it.
    bool left = (r->flags & ReplayLeft) != 0;
    v.endingDiffers = left == (game->scene == SceneGameOver);
    v.proven = !v.badStep && v.score == r->score && v.wave == r->wave && !v.endingDiffers;
    return v;
}

// The run and a game to play it on, too large for the stack.
static Recording run;
static Game game;

int verifyReplayFile(const char* path, const char* version) {
    char recorded[ReplayMostVersionBytes + 1];
    char why[160];
    if (!loadReplay(path, &run, recorded, sizeof recorded, why, sizeof why)) {
        std::fprintf(stderr, "Cannot verify %s: %s.\n", path, why);
        return 1;
    }
    // Any release that plays by the same rules proves the run, not only the one that recorded it.
    if (run.rules != ReplayRules) {
        std::fprintf(stderr, "Cannot verify %s: recorded by version %s of the game under other rules than version %s plays.\n",
                     path, recorded, version);
        return 1;
    }
    Verdict v = verifyRun(&run, &game);
    std::printf("%s: score %d, wave %d, %d steps, hash %016" PRIx64 "", v.proven ? "Proven" : "Not proven", v.score, v.wave,
                v.steps, v.hash);
    if (v.badStep) std::printf(", first differs at step %d", v.badStep);
    else if (v.endingDiffers) std::printf(", the file says the run %s", run.flags & ReplayLeft ? "was left" : "ended at game over");
    else if (!v.proven) std::printf(", the file says score %d, wave %d", run.score, run.wave);
    if (run.assists) {
        // An assisted run is proven as played, assists and all, and says so: no board takes it for an unassisted one.
        char assists[80];
        describeAssists(run.assists, assists, sizeof assists);
        std::printf(", played with assists: %s", assists);
    }
    std::printf("\n");
    return v.proven ? 0 : 1;
}
