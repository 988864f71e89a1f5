// The two data packs, byte for byte: the resource pack "void-magpie.dat" and the content of the
// remastered pack "cartoon.dat.gz". The pack builder, the game's loaders and the tests' pack writer
// all read their numbers from here. Plain C++ only, no platform header.
#pragma once
#include <cstdint>

#include "core/screen.h"

// The first four bytes of each pack.
inline constexpr char ResourceMagic[4] = {'V', 'M', '1', '3'};
inline constexpr char CartoonMagic[4] = {'C', 'T', '0', '2'};

enum : int32_t {
    PaletteColours = 64,  // RGB triples right after the resource pack's magic
    SpriteColours = 16,   // palette indices a sprite pixel may hold; index 0 is transparent
    MostSprites = 64,     // sprite records in the resource pack, at least 1
    MostSpriteSize = 16,  // the largest sprite edge in classic pixels
    SpriteIds = 4008,     // sprite ids run 0..SpriteIds - 1
    MostFontHeight = 16,  // glyph cell height of the classic font, 1..16 font pixels
    MostGlyphWidth = 16,  // bitmap columns and pen advance of a classic glyph
    GlyphSlots = 161,     // glyph records, one per slot (glyphSlot below)
    WaveformBytes = 768,  // the 512-sample waveform, then the 256-sample one
    CartoonSpriteScale = 8,  // a remastered sprite is this many times its classic size
    CartoonPictureScale = 4, // the remastered title and hall pictures
    BackdropScale = 2,       // the remastered backdrop covers the screen at this scale
    CartoonCellWidth = 6,    // the remastered font replaces only a classic font of this pitch
    CartoonCellHeight = 12,
    CartoonGlyphWidth = CartoonSpriteScale * CartoonCellWidth,   // one remastered glyph image
    CartoonGlyphHeight = CartoonSpriteScale * CartoonCellHeight,
};

// Where each kind of art sits in the sprite ids: six ships, the enemies' frames, the two shots and
// two explosions of four frames each (small ones first).
enum SpriteBase : int32_t {
    ShipSprites = 500,
    EnemySprites = 1000,
    EnemyShotSprite = 2000,
    LaserSprite = 3000,
    ExplosionSprites = 4000,
    ExplosionFrames = 4,
};

// Sprite edges a pack may give, in classic pixels.
constexpr bool validSpriteSize(int32_t size) { return size == 4 || size == 8 || size == 16; }

// The glyph slot of a code point: printable ASCII, U+00C0..U+00FF, then the inverted question mark
// and the OE ligature; -1 when the font has none.
constexpr int32_t glyphSlot(uint32_t codepoint) {
    if (codepoint >= 0x20 && codepoint <= 0x7E) return static_cast<int32_t>(codepoint - 0x20);
    if (codepoint >= 0xC0 && codepoint <= 0xFF) return static_cast<int32_t>(codepoint - 0xC0 + 95);
    if (codepoint == 0xBF) return 159;
    if (codepoint == 0x152) return 160;
    return -1;
}

// The code point a glyph slot 0..GlyphSlots - 1 shows.
constexpr uint32_t slotCodepoint(int32_t slot) {
    if (slot < 95) return static_cast<uint32_t>(0x20 + slot);
    if (slot < 159) return static_cast<uint32_t>(slot - 95 + 0xC0);
    return slot == 159 ? 0xBFu : 0x152u;
}
