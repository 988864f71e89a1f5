/*
 * Draws the character of each font slot with FreeType into an image of its own. renderGlyphs opens
 * the face and renders one glyph at a time, and blit copies it before the next load reuses the
 * face's glyph slot.
 */
#include "typeface.h"

#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H

// The baseline sits where the classic font's does (under row 8 of 12), so text keeps its place
// when the art is switched.
enum { Baseline = 72, PixelHeight = 66 };

static void blit(const FT_GlyphSlot slot, Image* image) {
    const FT_Bitmap& bitmap = slot->bitmap;
    // advance.x is in 64ths of a pixel. The advance is centred, not the ink: in a 48-pixel image
    // an advance of 40 and a bitmap_left of 3 start the ink at 7.
    int left = (GlyphImageWidth - int(slot->advance.x >> 6)) / 2 + slot->bitmap_left;
    int top = Baseline - slot->bitmap_top;
    for (int y = 0; y < int(bitmap.rows); y++)
        for (int x = 0; x < int(bitmap.width); x++) {
            int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= GlyphImageWidth || py >= GlyphImageHeight) continue;
            uint8_t* out = &image->rgba[(size_t(py) * GlyphImageWidth + size_t(px)) * 4];
            out[0] = out[1] = out[2] = 255;
            // Rows are pitch bytes apart, which may exceed the width.
            out[3] = bitmap.buffer[y * bitmap.pitch + x];
        }
}

bool renderGlyphs(const std::string& fontFile, Image glyphs[FontSlots]) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library)) return false;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, PixelHeight)) {
        std::fprintf(stderr, "%s: cannot load the typeface\n", fontFile.c_str());
        FT_Done_FreeType(library);
        return false;
    }
    bool ok = true;
    for (int slot = 0; slot < FontSlots && ok; slot++) {
        glyphs[slot] = blankImage(GlyphImageWidth, GlyphImageHeight);
        uint32_t c = slotCodepoint(slot);
        FT_UInt index = FT_Get_Char_Index(face, c);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER)) {
            std::fprintf(stderr, "%s: no glyph for U+%04X\n", fontFile.c_str(), c);
            ok = false;
            // With ok cleared the loop ends, and the face and library are still released below.
            continue;
        }
        blit(face->glyph, &glyphs[slot]);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}
