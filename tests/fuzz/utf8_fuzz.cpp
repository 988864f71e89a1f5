// Feeds arbitrary bytes, as a NUL-terminated string, to the UTF-8 decoder and to textWidth: the
// decoder must move forward at every step, never past the terminator, and give back only code points
// that the bytes it consumed spell exactly; textWidth must measure the same code points.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "fuzz/harness.h"
#include "text/font.h"
#include "text/utf8.h"

// The shortest UTF-8 form of a code point; its length.
static int encode(uint32_t value, unsigned char* out) {
    if (value < 0x80) {
        out[0] = static_cast<unsigned char>(value);
        return 1;
    }
    int length = value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
    for (int i = length - 1; i > 0; i--) {
        out[i] = static_cast<unsigned char>(0x80 | (value & 0x3F));
        value >>= 6;
    }
    out[0] = static_cast<unsigned char>((0xF00 >> length) | value);
    return length;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Advances that differ from slot to slot, so that a wrong slot shows in the width.
    for (int slot = 0; slot < GlyphSlots; slot++) a.glyphs[slot].advance = static_cast<uint8_t>(1 + slot % 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A heap copy ending at its terminator, so that a read past it is an overflow.
    char* string = static_cast<char*>(std::malloc(size + 1));
    if (!string) return 0;
    std::memcpy(string, data, size);
    string[size] = 0;
    const char* end = string + std::strlen(string);
    const char* cursor = string;
    int32_t width = 0;
    while (true) {
        const char* before = cursor;
        uint32_t value = nextCodepoint(&cursor);
        if (value == 0) {
            expect(before == end && cursor == end, "stopped before the terminator or moved at it");
            break;
        }
        expect(cursor > before && cursor <= end && cursor - before <= 4, "moved wrong");
        expect(value < 0x110000 && (value < 0xD800 || value > 0xDFFF), "not a code point");
        unsigned char spelled[4];
        int length = encode(value, spelled);
        bool exact = length == cursor - before && std::memcmp(spelled, before, length) == 0;
        expect(exact || (value == '?' && *before != '?'), "a code point that the bytes do not spell");
        int32_t slot = glyphIndex(value);
        width += a.glyphs[slot < 0 ? 31 : slot].advance;
    }
    expect(textWidth(string, 1) == width, "textWidth measures other code points");
    expect(textWidth(string, 3) == 3 * width, "textWidth does not scale");
    std::free(string);
    return 0;
}
