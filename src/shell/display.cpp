#include "shell/display.h"

#include <cstring>

bool displayMissing(const char* driver, const char* requested) {
    if (requested && *requested) return false;
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
