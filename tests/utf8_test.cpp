#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/utf8.h"

struct Step {
    uint32_t codepoint; // what one call returns
    size_t offset;      // where the cursor stands after it
};

// Decodes a copy of the bytes in a buffer of exactly their length plus the terminator, so that
// AddressSanitizer catches any read past the terminator.
static std::vector<Step> decode(const std::string& bytes) {
    std::unique_ptr<char[]> buffer(new char[bytes.size() + 1]);
    std::memcpy(buffer.get(), bytes.c_str(), bytes.size() + 1);
    const char* cursor = buffer.get();
    std::vector<Step> steps;
    for (;;) {
        uint32_t codepoint = nextCodepoint(&cursor);
        size_t offset = static_cast<size_t>(cursor - buffer.get());
        if (codepoint == 0) {
            EXPECT_EQ(offset, bytes.size()) << "the terminator moved the cursor";
            EXPECT_EQ(nextCodepoint(&cursor), 0u) << "a second call at the terminator";
            return steps;
        }
        steps.push_back({codepoint, offset});
        if (steps.size() > bytes.size()) return steps; // no progress: stop instead of looping
    }
}

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    const uint32_t q = '?';
    const std::pair<std::string, std::vector<Step>> cases[] = {
        {"", {}},
        {"A\n", {{'A', 1}, {'\n', 2}}},
        {"\xC3\x89\xC3\xA9", {{0xC9, 2}, {0xE9, 4}}},
        {"\xC2\xBF\xC5\x92", {{0xBF, 2}, {0x152, 4}}},
        {"\xE0\xA0\x80\xEF\xBF\xBF", {{0x800, 3}, {0xFFFF, 6}}},
        {"\xE2\x82\xAC", {{0x20AC, 3}}},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {{0x10000, 4}, {0x10FFFF, 8}}},
        // A lead byte whose sequence stops early uses only itself.
        {"\xC3", {{q, 1}}},
        {"\xE2\x41", {{q, 1}, {'A', 2}}},
        {"\xF0\x9F\x98", {{q, 1}, {q, 2}, {q, 3}}},
        {"\xE2\x82\xC3\xA9", {{q, 1}, {q, 2}, {0xE9, 4}}},
        // Complete sequences with a forbidden value are used whole.
        {"\xE0\x80\x80", {{q, 3}}},
        {"\xF0\x8F\xBF\xBF", {{q, 4}}},
        {"\xED\xA0\x80", {{q, 3}}},
        {"\xED\xBF\xBF", {{q, 3}}},
        {"\xF4\x90\x80\x80", {{q, 4}}},
        // Bytes that cannot lead.
        {"\xC0\x80", {{q, 1}, {q, 2}}},
        {"\xC1\xBF", {{q, 1}, {q, 2}}},
        {"\xF5\x80\x80\x80", {{q, 1}, {q, 2}, {q, 3}, {q, 4}}},
        {"\xFF" "A", {{q, 1}, {'A', 2}}},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        std::vector<Step> steps = decode(bytes);
        ASSERT_EQ(steps.size(), expected.size());
        for (size_t i = 0; i < steps.size(); i++) {
            EXPECT_EQ(steps[i].codepoint, expected[i].codepoint) << "call " << i;
            EXPECT_EQ(steps[i].offset, expected[i].offset) << "call " << i;
        }
    }
}

// The file layer refuses a path on the first malformed byte anywhere in it; a literal '?' is no fault.
TEST(Utf8, ValidUtf8RefusesWhatTheDecoderReplaces) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"arcade?.txt", true},
        {"/home/Zo\xC3\xAB/\xE6\xB8\xB8\xE6\x88\x8F/\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"a\x80", false},
        {"\xC3", false},
        {"\xE2\x82", false},
        {"\xC0\x80", false},
        {"\xE0\x80\x80", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"ok/\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(validUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}
