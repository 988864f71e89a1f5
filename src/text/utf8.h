// UTF-8 decoding.
#pragma once
#include <cstdint>

// Returns the next code point and moves the cursor past it; 0 at the terminator (the cursor stays).
// Malformed bytes are consumed and come back as a replacement that has no glyph.
uint32_t nextCodepoint(const char** cursor);
