#include "text/utf8.h"

static const uint32_t replacement = '?';

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
// 0xC0 and 0xC1 could only start overlong forms of ASCII, 0xF5 and up only values past U+10FFFF.
static int sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Overlong forms, surrogates and values past the last code point are refused after decoding.
static bool acceptable(uint32_t value, int length) {
    if (length == 3 && value < 0x800) return false;
    if (length == 4 && value < 0x10000) return false;
    if (value >= 0xD800 && value <= 0xDFFF) return false;
    return value < 0x110000;
}

// The sequence at bytes (not the terminator): true with its value when it is well formed; in length
// the bytes a reader goes past, the whole sequence or, when a continuation is missing, the lead alone.
static bool decode(const unsigned char* bytes, uint32_t* value, int* length) {
    unsigned char lead = bytes[0];
    *length = 1;
    *value = lead;
    if (lead < 0x80) return true;
    int expected = sequenceLength(lead);
    if (expected == 0) return false;
    uint32_t decoded = lead & (0xFF >> (expected + 1));
    // Each byte is looked at only after the one before it proved to be a continuation,
    // so the terminator stops the scan and nothing past it is read.
    for (int i = 1; i < expected; i++) {
        if ((bytes[i] & 0xC0) != 0x80) return false;
        decoded = decoded << 6 | (bytes[i] & 0x3F);
    }
    *length = expected;
    *value = decoded;
    return acceptable(decoded, expected);
}

uint32_t nextCodepoint(const char** cursor) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(*cursor);
    if (bytes[0] == 0) return 0;
    uint32_t value;
    int length;
    bool wellFormed = decode(bytes, &value, &length);
    *cursor += length;
    return wellFormed ? value : replacement;
}

bool validUtf8(const char* text) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes) {
        uint32_t value;
        int length;
        if (!decode(bytes, &value, &length)) return false;
        bytes += length;
    }
    return true;
}
