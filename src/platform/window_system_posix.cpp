/*
 * Answers true without looking at the environment itself.
 */
#include "platform/window_system.h"

bool windowSystemFromEnvironment() {
    return true;
}
