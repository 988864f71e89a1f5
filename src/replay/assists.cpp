/*
 * Packs a run's assists into one byte, two flags beside a count of tenths of speed lost, and turns
 * that byte back into a percentage or into words.
 */
#include "replay/assists.h"

#include <cstdio>

#include "replay/replay_format.h"

uint8_t assistBits(bool autoFire, bool fewerFlashes, int32_t slowSteps) {
    // A count out of range becomes 0, full speed, rather than the nearest limit.
    if (slowSteps < 0 || slowSteps > AssistMostSlow) slowSteps = 0;
    return static_cast<uint8_t>((autoFire ? AssistAutoFire : 0) | (fewerFlashes ? AssistFewerFlashes : 0) |
                                slowSteps << AssistSlowShift);
}

int32_t assistSpeedPercent(uint8_t assists) {
    return 100 - 10 * ((assists & AssistSlowMask) >> AssistSlowShift);
}

void describeAssists(uint8_t assists, char* out, size_t room) {
    if (room) out[0] = '\0';
    int32_t percent = assistSpeedPercent(assists);
    const char* parts[3] = {percent < 100 ? "speed" : nullptr, (assists & AssistAutoFire) ? "auto fire" : nullptr,
                            (assists & AssistFewerFlashes) ? "fewer flashes" : nullptr};
    size_t at = 0;
    for (const char* part : parts) {
        if (!part || at >= room) continue;
        int n = part == parts[0] ? std::snprintf(out + at, room - at, "%s%s %d %%", at ? ", " : "", part, percent)
                                 : std::snprintf(out + at, room - at, "%s%s", at ? ", " : "", part);
        // snprintf returns the length it wanted, so at can pass room; the check above then skips
        // the remaining parts.
        if (n > 0) at += static_cast<size_t>(n);
    }
}
