// Reversible per-row prediction filters over an image's RGBA bytes, as PNG has them: each filtered
// row holds its filter's number, then every byte minus what the filter predicts from the byte to its
// left, the one above and the one above-left (0 past the image's edge). Smooth art deflates far
// better so. Interleaved rows filter a pixel's four bytes in turn, a pixel's width apart; planar
// rows take the channels apart, all of red's rows first, then green's, blue's and alpha's.
// Plain C++ only: the pack builder and the browser's loader share it.
#pragma once
#include <cstddef>
#include <cstdint>

enum RowLayout : uint8_t { RowsInterleaved, RowsPlanar, RowLayouts };
enum RowFilter : uint8_t { FilterNone, FilterSub, FilterUp, FilterAverage, FilterPaeth, RowFilters };
// Given to filterImage in place of a filter: each row takes the one whose differences from 0 add up
// smallest.
inline constexpr int32_t FilterEachRow = RowFilters;

// The filtered form's size of a w x h image.
size_t filteredBytes(int32_t w, int32_t h, RowLayout layout);
// pixels: w x h RGBA, 4 w h bytes; filtered: filteredBytes(w, h, layout) bytes.
void filterImage(const uint8_t* pixels, int32_t w, int32_t h, RowLayout layout, int32_t filter, uint8_t* filtered);
// The exact pixels back; false when a row names no filter.
bool unfilterImage(const uint8_t* filtered, int32_t w, int32_t h, RowLayout layout, uint8_t* pixels);
