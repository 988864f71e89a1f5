// Feeds arbitrary bytes to the replay reader twice: as they are, and with their checksum made good,
// so that the parts behind the checksum are reached too. A file the reader takes must be a run
// that can be played (a short one is played and proven or refused without a fault) and must read
// back the same after writing it again.
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/harness.h"
#include "replay/replay_file.h"
#include "replay/verify.h"

static Recording run, again;
static Game game;
static std::vector<uint8_t> written(ReplayMostFileBytes);

static void check(const uint8_t* data, size_t size) {
    char version[ReplayMostVersionBytes + 1];
    ReadFailure failure;
    if (!decodeReplay(data, size, &run, version, sizeof version, &failure)) {
        expect(failure.part && failure.check, "a refusal without a reason");
        return;
    }
    expect(run.steps >= 0 && run.steps <= static_cast<int32_t>(ReplayMostSteps), "steps out of bounds");
    expect(run.checkpoints == run.steps / static_cast<int32_t>(ReplayCheckpointSteps) + 1, "checkpoint count");
    expect(std::strlen(version) <= ReplayMostVersionBytes, "version too long");
    // Playing and packing again stay cheap enough for the fuzzer's pace only for short runs.
    if (run.steps > 3000) return;
    verifyRun(&run, &game);
    size_t length = encodeReplay(&run, version, written.data(), written.size());
    expect(length > 0, "a file read cannot be written");
    expect(decodeReplay(written.data(), length, &again, version, sizeof version, &failure), "a written file is refused");
    expect(again.steps == run.steps && again.seed == run.seed && again.flags == run.flags && again.assists == run.assists &&
               again.shipModel == run.shipModel && again.startWave == run.startWave &&
               again.score == run.score && again.wave == run.wave,
           "the header changed on the way back");
    expect(std::memcmp(again.words, run.words, sizeof run.words[0] * run.steps) == 0, "the words changed");
    expect(std::memcmp(again.hashes, run.hashes, sizeof run.hashes[0] * run.checkpoints) == 0, "the hashes changed");
}

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > ReplayMostFileBytes) return 0;
    check(data, size);
    if (size < 4) return 0;
    std::vector<uint8_t> sealed(data, data + size);
    uint32_t crc = static_cast<uint32_t>(crc32(0, sealed.data(), static_cast<uInt>(size - 4)));
    for (int i = 0; i < 4; i++) sealed[size - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    check(sealed.data(), size);
    return 0;
}
