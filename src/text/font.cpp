#include "text/font.h"

// Placeholder until the font lands.
int32_t glyphIndex(uint32_t codepoint) {
    return codepoint >= 32 && codepoint < 127 ? static_cast<int32_t>(codepoint - 32) : -1;
}

void text(int32_t, int32_t, const char*, int32_t, uint8_t, uint8_t, uint8_t) {}

int32_t textWidth(const char*, int32_t) { return 0; }
