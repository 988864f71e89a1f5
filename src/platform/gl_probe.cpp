/*
 * Matches case-sensitive substrings, so "llvmpipe (256 bits)" counts as software; a null name does
 * not.
 */
#include "platform/gl_probe.h"

#include <cstring>

bool softwareGl(const char* glRenderer) {
    if (!glRenderer) return false;
    static const char* const rasterisers[] = {"llvmpipe", "softpipe", "swrast"};
    for (const char* name : rasterisers)
        if (std::strstr(glRenderer, name)) return true;
    return false;
}
