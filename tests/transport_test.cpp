// The browser's copy of the remastered pack: row filters give back the very bytes they were given,
// and the transport form makes back the pack it holds, refusing a damaged one with its reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/row_filter.h"
#include "assets/transport.h"

namespace {

enum Content { Noise, Gradient, Flat };

// RGBA bytes for a w x h image: noise catches a wrong neighbour at once, a gradient gives the
// filters small differences, flat art long runs.
std::vector<uint8_t> pixels(int w, int h, Content content) {
    std::vector<uint8_t> bytes(size_t(4) * w * h);
    uint32_t seed = 12345u + uint32_t(w * 31 + h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            for (int c = 0; c < 4; c++) {
                seed = seed * 1103515245u + 12345u;
                uint8_t* byte = &bytes[(size_t(y) * w + x) * 4 + c];
                switch (content) {
                case Noise: *byte = uint8_t(seed >> 24); break;
                case Gradient: *byte = uint8_t(x * 7 + y * 13 + c * 50 + ((seed >> 28) & 1)); break;
                case Flat: *byte = c == 3 ? (x < w / 2 ? 0 : 255) : uint8_t(40 * c); break;
                }
            }
    return bytes;
}

std::vector<uint8_t> filtered(const std::vector<uint8_t>& image, int w, int h, RowLayout layout, int filter) {
    std::vector<uint8_t> out(filteredBytes(w, h, layout));
    filterImage(image.data(), w, h, layout, filter, out.data());
    return out;
}

TEST(RowFilter, EveryFilterGivesBackTheSamePixels) {
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {5, 3}, {17, 9}};
    for (const auto& size : sizes)
        for (Content content : {Noise, Gradient, Flat})
            for (RowLayout layout : {RowsInterleaved, RowsPlanar})
                for (int filter = FilterNone; filter <= FilterEachRow; filter++) {
                    int w = size[0], h = size[1];
                    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " content " + std::to_string(content) +
                                 " layout " + std::to_string(layout) + " filter " + std::to_string(filter));
                    std::vector<uint8_t> image = pixels(w, h, content);
                    std::vector<uint8_t> rows = filtered(image, w, h, layout, filter);
                    ASSERT_EQ(rows.size(), size_t(layout == RowsPlanar ? 4 : 1) * h * (1 + size_t(w) * (layout == RowsPlanar ? 1 : 4)));
                    std::vector<uint8_t> back(image.size(), 0xAA);
                    ASSERT_TRUE(unfilterImage(rows.data(), w, h, layout, back.data()));
                    EXPECT_EQ(back, image);
                }
}

TEST(RowFilter, RowsAreLaidOutAsNamed) {
    // A 2 x 1 image: interleaved, the row's filter then both pixels; planar, one row per channel.
    std::vector<uint8_t> image = {10, 20, 30, 40, 11, 22, 33, 44};
    EXPECT_EQ(filtered(image, 2, 1, RowsInterleaved, FilterNone),
              (std::vector<uint8_t>{0, 10, 20, 30, 40, 11, 22, 33, 44}));
    EXPECT_EQ(filtered(image, 2, 1, RowsInterleaved, FilterSub),
              (std::vector<uint8_t>{1, 10, 20, 30, 40, 1, 2, 3, 4}));
    EXPECT_EQ(filtered(image, 2, 1, RowsPlanar, FilterSub),
              (std::vector<uint8_t>{1, 10, 1, 1, 20, 2, 1, 30, 3, 1, 40, 4}));
    // Each row on its own: a flat row keeps no filter, a row that repeats the one above takes Up.
    std::vector<uint8_t> two = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    std::vector<uint8_t> rows = filtered(two, 2, 2, RowsInterleaved, FilterEachRow);
    EXPECT_EQ(rows[0], FilterSub);
    EXPECT_EQ(rows[9], FilterUp);
}

TEST(RowFilter, RefusesARowThatNamesNoFilter) {
    std::vector<uint8_t> image = pixels(3, 2, Noise);
    std::vector<uint8_t> rows = filtered(image, 3, 2, RowsPlanar, FilterPaeth);
    rows[rows.size() - 4] = RowFilters; // the alpha plane's last row
    std::vector<uint8_t> back(image.size());
    EXPECT_FALSE(unfilterImage(rows.data(), 3, 2, RowsPlanar, back.data()));
}

void put(std::vector<uint8_t>* out, std::initializer_list<int> bytes) {
    for (int byte : bytes) out->push_back(uint8_t(byte));
}

// A transport form by hand: bytes, an image filtered as given, more bytes, the end record.
std::vector<uint8_t> transport(const std::vector<uint8_t>& image, int w, int h, RowLayout layout) {
    std::vector<uint8_t> out(TransportMagic, TransportMagic + 4);
    put(&out, {int(4 + image.size()), 0, 0, 0}); // the pack's size
    put(&out, {TransportBytes, 3, 0, 0, 0, 'C', 'T', '0'});
    put(&out, {TransportImage, w, 0, h, 0, layout});
    std::vector<uint8_t> rows = filtered(image, w, h, layout, FilterEachRow);
    out.insert(out.end(), rows.begin(), rows.end());
    put(&out, {TransportBytes, 1, 0, 0, 0, '2', TransportEnd});
    return out;
}

struct Restored {
    bool ok;
    std::string failure; // "part: check", empty when none
    std::vector<uint8_t> pack;
};

Restored restore(const std::vector<uint8_t>& form) {
    Reader reader = memoryReader(form.data(), form.size());
    FILE* pack = std::tmpfile();
    uint32_t packBytes = 0;
    Restored result = {readTransportStart(&reader, &packBytes) && restorePack(&reader, packBytes, pack), "", {}};
    if (reader.failure.part) result.failure = std::string(reader.failure.part) + ": " + reader.failure.check;
    long size = std::ftell(pack);
    std::rewind(pack);
    result.pack.resize(size_t(size));
    EXPECT_EQ(std::fread(result.pack.data(), 1, result.pack.size(), pack), result.pack.size());
    std::fclose(pack);
    return result;
}

TEST(Transport, MakesBackThePackItHolds) {
    std::vector<uint8_t> image = pixels(6, 4, Gradient);
    for (RowLayout layout : {RowsInterleaved, RowsPlanar}) {
        Restored restored = restore(transport(image, 6, 4, layout));
        EXPECT_TRUE(restored.ok) << restored.failure;
        std::vector<uint8_t> expected = {'C', 'T', '0'};
        expected.insert(expected.end(), image.begin(), image.end());
        expected.push_back('2');
        EXPECT_EQ(restored.pack, expected);
    }
}

TEST(Transport, RefusesADamagedFormWithItsReason) {
    std::vector<uint8_t> good = transport(pixels(2, 3, Noise), 2, 3, RowsPlanar);
    const size_t image = 4 + 4 + 8; // the image record's first byte
    struct Case {
        const char* name;
        size_t at;     // the byte changed, or past the end to cut the form there
        int value;     // its new value; -1 cuts the form at the byte
        const char* failure;
    } cases[] = {
        {"another magic", 3, '0', "magic: not a transport form"},
        {"a size past the largest", 7, 0x10, "size: too large"},
        {"a size not the pack's", 4, 0, "end: not the size stated"},
        {"an unknown record", image, TransportRecords, "record: unknown record"},
        {"a zero width", image + 1, 0, "image: size out of range"},
        {"an edge past the largest", image + 4, 0x10, "image: size out of range"},
        {"an unknown layout", image + 5, RowLayouts, "image: unknown layout"},
        {"a row that names no filter", image + 6, RowFilters, "image: a row names no filter"},
        {"a cut inside the image", image + 9, -1, "image: ends early"},
        {"no end record", good.size() - 1, -1, "record: ends early"},
        {"a byte after the end", good.size(), 0, "end: bytes after the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> form = good;
        if (c.value < 0) form.resize(c.at);
        else if (c.at == form.size()) form.push_back(uint8_t(c.value));
        else form[c.at] = uint8_t(c.value);
        Restored restored = restore(form);
        EXPECT_FALSE(restored.ok);
        EXPECT_EQ(restored.failure, c.failure);
    }
}

} // namespace
