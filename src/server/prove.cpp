/*
 * Turns a submitted replay file into a Recording, then plays it again to see whether the result it
 * states comes out. The caller decodes first, asks about the rules next and plays last, since
 * playing reads the steps, words and hashes that decoding filled in.
 */
#include "server/prove.h"

#include <time.h>

#include <mutex>

#include "replay/replay_file.h"
#include "replay/rules.h"

// The decoder unpacks into one buffer of its own: one decoding at a time. Playing needs no lock,
// each thread plays on its own game.
static std::mutex decoding;

bool decodeSubmitted(const std::string& bytes, Recording* r, std::string* reason) {
    char version[ReplayMostVersionBytes + 1];
    ReadFailure failure = {};
    bool ok;
    {
        std::lock_guard<std::mutex> hold(decoding);
        ok = decodeReplay(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r, version, sizeof version, &failure);
    }
    if (!ok) {
        char text[160];
        describeReadFailure(failure, text, sizeof text);
        *reason = std::string("the replay is damaged: ") + text;
    }
    return ok;
}

bool rulesPlayedHere(const Recording* r) { return r->rules == ReplayRules; }

// CPU time of the calling thread alone, so waiting and the work of other threads do not count
// against a run.
static double threadSeconds() {
    timespec t = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool playSubmitted(const Recording* r, Game* game, double cpuSeconds, std::string* reason) {
    double start = threadSeconds();
    beginRecorded(game, r);
    game->sounds = 0;
    for (int32_t i = 0; i < r->steps; i++) {
        replayStep(game, r->words[i]);
        game->sounds = 0;
        if ((i + 1) % ReplayCheckpointSteps != 0) continue;
        // With i + 1 at twice ReplayCheckpointSteps the index is 2 - 1 = 1, the second hash.
        if (checkpointHash(game, r) != r->hashes[(i + 1) / ReplayCheckpointSteps - 1]) {
            *reason = "a checkpoint differs at step " + std::to_string(i + 1);
            return false;
        }
        // Looked at only after a matching checkpoint, so a run may pass the limit by up to one
        // interval of steps.
        if (threadSeconds() - start > cpuSeconds) {
            *reason = "the run took too long to play";
            return false;
        }
    }
    // The steps need not be a multiple of the interval, so the end state is compared here as well.
    if (checkpointHash(game, r) != r->hashes[r->checkpoints - 1]) *reason = "the last checkpoint differs";
    else if (game->score != r->score) *reason = "the score does not match";
    else if (game->wave != r->wave) *reason = "the wave does not match";
    else return true;
    return false;
}
