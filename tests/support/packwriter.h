// Small valid packs in both formats, written byte by byte, for the loaders' tests and fuzz seeds.
// Free of GoogleTest so that the fuzz targets can use it too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>
#include <zlib.h>

#include "assets/packformat.h"

using Bytes = std::vector<uint8_t>;

void putByte(Bytes& bytes, int value);
void putWord(Bytes& bytes, int value); // little-endian, 2 bytes

struct PackSprite {
    int id;   // sprite id
    int size; // edge in pixels
};

// What a classic pack holds. The defaults make a small valid pack that a remastered pack can match.
struct PackShape {
    std::vector<PackSprite> sprites = {{EnemySprites, 4}, {EnemyShotSprite, 8}};
    int fontHeight = 12;
    int glyphWidth = 2; // bitmap columns of the inked glyphs
    int inkedGlyphs = 160; // slots 1..inkedGlyphs have a bitmap; the space (slot 0) and the rest have none
    int advance = 6;    // pen advance of every glyph
    int titleW = 5, titleH = 3, hallW = 3, hallH = 2;
};

// A classic pack and where its fields start.
struct ClassicPack {
    Bytes bytes;
    size_t palette, spriteCount, sprites, fontHeight, glyphs, title, hall, waveforms;
};
ClassicPack classicPack(const PackShape& shape = {});

// The decompressed content of a remastered pack that matches the classic pack of the same shape,
// and where its fields start.
struct CartoonPack {
    Bytes bytes;
    size_t spriteCount, sprites, title, hall, backdrop, glyphs;
};
CartoonPack cartoonPack(const PackShape& shape = {});

// The colour that every pixel of the n-th image of a remastered pack has (opaque, R G B A bytes).
uint32_t cartoonColour(int n);

// A gzip file holding the content.
Bytes gzipBytes(const Bytes& content, int level = 9);
// An anonymous temporary file holding the bytes, positioned at its start; none on failure.
FILE* openBytes(const Bytes& bytes);
// The same bytes read through zlib's gzip interface.
gzFile openGzipBytes(const Bytes& bytes);
// Writes the bytes as the whole file at path; false when it cannot.
bool writePackBytes(const char* path, const Bytes& bytes);

// Destroys every texture that the loaders put into a and zeroes the state, keeping the window and
// the renderer, so that many loads can share one renderer.
void freshState();
