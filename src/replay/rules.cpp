#include "replay/rules.h"

#include <cstring>

// Every release that wrote replay files of format 1, and its rules.
static const struct {
    const char* version;
    uint16_t rules;
} releases[] = {
    {"1.4.0", 1},
};

uint16_t rulesOfRelease(const char* version) {
    for (const auto& release : releases)
        if (std::strcmp(release.version, version) == 0) return release.rules;
    return 0;
}
