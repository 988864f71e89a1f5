/*
 * Turns uneven frame times into whole ticks, leaving the remainder in the caller's accumulator,
 * and picks the window's scale.
 */
#include "shell/pacing.h"

int takeTicks(double* accumulated, double elapsed, int32_t percent) {
    // At full speed a two-second stall adds 0.1 s, about six ticks.
    if (elapsed > MostElapsedSeconds) elapsed = MostElapsedSeconds;
    *accumulated += elapsed * (percent / 100.0); // exactly elapsed at full speed
    int ticks = 0;
    while (*accumulated >= TickSeconds) {
        *accumulated -= TickSeconds;
        ticks++;
    }
    return ticks;
}

int windowScale(bool boundsKnown, int usableWidth, int usableHeight) {
    return boundsKnown && usableWidth >= 1024 && usableHeight >= 798 ? 2 : 1;
}
