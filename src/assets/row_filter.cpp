#include "assets/row_filter.h"

#include <cstdlib>

// One run of rows the filters walk: a whole image's bytes, or one channel of it. Either way the
// sample to the left is a pixel's 4 bytes back in the image, and the one above a row of pixels back.
struct Plane {
    size_t first;  // the first sample's byte in the pixels
    int32_t width; // samples in a row
    int32_t step;  // bytes from a sample to the next in the pixels
};

enum : int32_t { LeftBytes = 4 };

static int32_t planeCount(RowLayout layout) {
    switch (layout) {
    case RowsInterleaved: return 1;
    case RowsPlanar: return 4;
    case RowLayouts: break;
    }
    return 0;
}

static Plane plane(int32_t w, RowLayout layout, int32_t n) {
    if (layout == RowsInterleaved) return {0, 4 * w, 1};
    return {static_cast<size_t>(n), w, 4};
}

static int32_t paeth(int32_t a, int32_t b, int32_t c) {
    int32_t guess = a + b - c;
    int32_t da = std::abs(guess - a), db = std::abs(guess - b), dc = std::abs(guess - c);
    if (da <= db && da <= dc) return a;
    return db <= dc ? b : c;
}

// What the filter expects at byte at of a row from the samples before it, which unfiltering has
// already made; up is the row above, none on the first row.
static inline uint8_t predict(RowFilter filter, const uint8_t* row, const uint8_t* up, size_t at) {
    int32_t a = at >= LeftBytes ? row[at - LeftBytes] : 0, b = up ? up[at] : 0;
    switch (filter) {
    case FilterNone: return 0;
    case FilterSub: return static_cast<uint8_t>(a);
    case FilterUp: return static_cast<uint8_t>(b);
    case FilterAverage: return static_cast<uint8_t>((a + b) / 2);
    case FilterPaeth: return static_cast<uint8_t>(paeth(a, b, at >= LeftBytes && up ? up[at - LeftBytes] : 0));
    case RowFilters: break;
    }
    return 0;
}

// The row's first sample and the row above's, none above the first.
static uint8_t* rowAt(uint8_t* pixels, const Plane& p, int32_t y) {
    return pixels + p.first + static_cast<size_t>(y) * p.width * p.step;
}

static const uint8_t* rowAbove(const uint8_t* row, const Plane& p, int32_t y) {
    return y > 0 ? row - static_cast<size_t>(p.width) * p.step : nullptr;
}

static int64_t rowCost(const uint8_t* row, const uint8_t* up, const Plane& p, RowFilter filter) {
    int64_t cost = 0;
    for (int32_t x = 0; x < p.width; x++) {
        size_t at = static_cast<size_t>(x) * p.step;
        int32_t difference = static_cast<uint8_t>(row[at] - predict(filter, row, up, at));
        cost += difference < 128 ? difference : 256 - difference;
    }
    return cost;
}

static RowFilter cheapestFilter(const uint8_t* row, const uint8_t* up, const Plane& p) {
    RowFilter best = FilterNone;
    int64_t bestCost = rowCost(row, up, p, FilterNone);
    for (int32_t f = FilterSub; f < RowFilters; f++) {
        int64_t cost = rowCost(row, up, p, static_cast<RowFilter>(f));
        if (cost < bestCost) {
            bestCost = cost;
            best = static_cast<RowFilter>(f);
        }
    }
    return best;
}

size_t filteredBytes(int32_t w, int32_t h, RowLayout layout) {
    return static_cast<size_t>(planeCount(layout)) * h * (1 + static_cast<size_t>(plane(w, layout, 0).width));
}

void filterImage(const uint8_t* pixels, int32_t w, int32_t h, RowLayout layout, int32_t filter, uint8_t* filtered) {
    for (int32_t n = 0; n < planeCount(layout); n++) {
        Plane p = plane(w, layout, n);
        for (int32_t y = 0; y < h; y++) {
            const uint8_t* row = rowAt(const_cast<uint8_t*>(pixels), p, y);
            const uint8_t* up = rowAbove(row, p, y);
            RowFilter chosen = filter == FilterEachRow ? cheapestFilter(row, up, p) : static_cast<RowFilter>(filter);
            *filtered++ = chosen;
            for (int32_t x = 0; x < p.width; x++) {
                size_t at = static_cast<size_t>(x) * p.step;
                *filtered++ = static_cast<uint8_t>(row[at] - predict(chosen, row, up, at));
            }
        }
    }
}

// The page's start waits for this over the whole pack. The first pixel, with nothing to its left,
// and a first row, with nothing above, take the general rule; the rest of a row has a loop of its
// own for its filter, with no test per byte.
static void unfilterRow(RowFilter filter, const uint8_t* in, uint8_t* row, const uint8_t* up, const Plane& p) {
    size_t end = static_cast<size_t>(p.width) * p.step, step = static_cast<size_t>(p.step), at = 0;
    for (; at < end && (at < LeftBytes || !up); at += step) row[at] = static_cast<uint8_t>(*in++ + predict(filter, row, up, at));
    switch (filter) {
    case FilterNone:
        for (; at < end; at += step) row[at] = *in++;
        return;
    case FilterSub:
        for (; at < end; at += step) row[at] = static_cast<uint8_t>(*in++ + row[at - LeftBytes]);
        return;
    case FilterUp:
        for (; at < end; at += step) row[at] = static_cast<uint8_t>(*in++ + up[at]);
        return;
    case FilterAverage:
        for (; at < end; at += step) row[at] = static_cast<uint8_t>(*in++ + (row[at - LeftBytes] + up[at]) / 2);
        return;
    case FilterPaeth:
        for (; at < end; at += step)
            row[at] = static_cast<uint8_t>(*in++ + paeth(row[at - LeftBytes], up[at], up[at - LeftBytes]));
        return;
    case RowFilters: return;
    }
}

bool unfilterImage(const uint8_t* filtered, int32_t w, int32_t h, RowLayout layout, uint8_t* pixels) {
    for (int32_t n = 0; n < planeCount(layout); n++) {
        Plane p = plane(w, layout, n);
        for (int32_t y = 0; y < h; y++) {
            uint8_t named = *filtered++;
            if (named >= RowFilters) return false;
            uint8_t* row = rowAt(pixels, p, y);
            unfilterRow(static_cast<RowFilter>(named), filtered, row, rowAbove(row, p, y), p);
            filtered += p.width;
        }
    }
    return true;
}
