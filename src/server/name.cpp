/*
 * Decides which player names and player keys are acceptable. nameAcceptable decodes a name one
 * code point at a time through nextCodePoint and gives the reason for a refusal;
 * playerKeyAcceptable needs no decoding, as it allows only ASCII.
 */
#include "server/name.h"

#include <cstdint>

// The code point at text[at], moving at past it; -1 for a byte sequence that is not UTF-8
// (overlong, a surrogate, past U+10FFFF or cut).
static int32_t nextCodePoint(const std::string& text, size_t* at) {
    unsigned char c = static_cast<unsigned char>(text[(*at)++]);
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0) return -1;
    // Keeps the payload bits of the first byte. For E2 82 AC, more is 2 and the mask 0x0f, leaving
    // 2; the loop then makes 0x82 and 0x20AC.
    int32_t code = more == 0 ? c : c & (0x3f >> more);
    for (int i = 0; i < more; i++) {
        if (*at >= text.size() || (static_cast<unsigned char>(text[*at]) & 0xc0) != 0x80) return -1;
        code = code << 6 | (static_cast<unsigned char>(text[(*at)++]) & 0x3f);
    }
    // The least code point for each length refuses overlong forms: C0 80 decodes to 0, below 0x80.
    static const int32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[more] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return -1;
    return code;
}

bool nameAcceptable(const std::string& name, std::string* reason) {
    if (name.empty()) return *reason = "the name is empty", false;
    if (name.size() > 64) return *reason = "the name is longer than 64 bytes", false;
    for (size_t at = 0; at < name.size();) {
        int32_t code = nextCodePoint(name, &at);
        if (code < 0) return *reason = "the name is not UTF-8", false;
        // Tests the code point, not the bytes, since 0x80 to 0x9f also occur as continuation bytes
        // of ordinary letters.
        if (code < 0x20 || (code >= 0x7f && code < 0xa0)) return *reason = "the name has control characters", false;
    }
    return true;
}

bool playerKeyAcceptable(const std::string& key) {
    if (key.size() < 8 || key.size() > 64) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}
