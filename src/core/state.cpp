/*
 * Holds the program's global state; a reset zeroes it without freeing anything it points to.
 */
#include "core/state.h"

#include <cstring>

State a;
const char* capturePrefix;

void resetState() {
    std::memset(&a, 0, sizeof a);
    capturePrefix = nullptr;
}
