// The art folder read into plain records: palette, pixel art, the bitmap font and the sound recipe.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/packformat.h"
#include "image.h"

enum {
    CellWidth = CartoonCellWidth,   // font cell width in font pixels (also every glyph's advance)
    CellHeight = CartoonCellHeight, // font cell height in font pixels
    FontSlots = GlyphSlots,         // glyph slots of the game's font
    WaveBytes = WaveformBytes,      // the 512-sample and the 256-sample waveform, one after the other
};

struct Rgb {
    uint8_t r, g, b; // one palette colour
};

struct PixelArt {
    int id;                  // sprite id the game draws it under
    int size;                // edge of the square in pixels: 4, 8 or 16
    uint8_t pixels[16 * 16]; // palette index 0..15 per pixel, row by row, `size` columns per row
};

struct Cell {
    uint8_t ink[CellHeight][CellWidth]; // 1 where the glyph is inked, in a full 6 x 12 cell
};

enum { BassHarmonics = 16 }; // harmonics the bass recipe may name

struct SoundRecipe {
    uint32_t noiseSeed;    // seed of the explosion noise
    double noiseDecay;     // samples over which the noise falls to about a third
    int noiseSmoothing;    // samples averaged per noise value (higher = deeper rumble)
    int punchHold;         // samples the noise stays at full level before it decays
    int punchKick;         // samples of the one low swing (the kick) under the start; 0 = none
    double harmonics[BassHarmonics]; // amplitudes of the bass wave's harmonics 1..16
};

struct ArtSource {
    Rgb palette[64];               // the pack's palette; 0..15 serve the sprites
    std::vector<PixelArt> sprites; // every sprite, sorted by id
    Cell font[FontSlots];          // the classic font by glyph slot
    SoundRecipe sound;             // how the two waveforms are made
    Image title;                   // the classic title picture, pixel for pixel
    Image hall;                    // the classic hall-of-fame picture, pixel for pixel
};

// Reads palette.txt, sprites/*.txt, font.txt, sound.txt and pictures/*.txt; prints "file:line: problem" and
// returns false at the first fault.
bool readArtSource(const char* folder, ArtSource* art);
