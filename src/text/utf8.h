// UTF-8 decoding.
#pragma once
#include <cstdint>

// Returns the next code point and moves the cursor past it; 0 at the terminator (the cursor stays).
// Malformed bytes are consumed and come back as a replacement that has no glyph.
uint32_t nextCodepoint(const char** cursor);
// Whether text is UTF-8 throughout, by the same rules: no stray continuation bytes, overlong forms,
// surrogates or values past U+10FFFF.
bool validUtf8(const char* text);
