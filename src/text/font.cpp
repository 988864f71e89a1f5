/*
 * Draws and measures UTF-8 strings with the glyphs in the shared state. Both loops decode with
 * nextCodepoint and pick glyphs through glyphFor, so they add up the same advances, even where "?"
 * replaces a character.
 */
#include "text/font.h"

#include "assets/gray.h"
#include "assets/packformat.h"
#include "core/state.h"
#include "text/utf8.h"

enum { QuestionSlot = glyphSlot('?') };

int32_t glyphIndex(uint32_t codepoint) { return glyphSlot(codepoint); }

// The slot that is drawn for a code point: characters outside the font show as "?".
static const Glyph* glyphFor(uint32_t codepoint) {
    int32_t slot = glyphIndex(codepoint);
    return &a.glyphs[slot < 0 ? QuestionSlot : slot];
}

void text(int32_t x, int32_t y, const char* string, int32_t scale, uint8_t red, uint8_t green, uint8_t blue) {
    if (a.settings.grayscale) red = green = blue = grayLevel(red, green, blue);
    int32_t pen = x;
    const char* cursor = string;
    while (uint32_t codepoint = nextCodepoint(&cursor)) {
        const Glyph* glyph = glyphFor(codepoint);
        // A glyph without a texture draws nothing but still moves the pen, as textWidth counts it.
        if (glyph->texture) {
            SDL_Rect cell = {pen + scale * glyph->offset, y, scale * glyph->width, scale * a.fontHeight};
            // The colour stays on the texture after a call, so it is set before each copy.
            SDL_SetTextureColorMod(glyph->texture, red, green, blue);
            SDL_RenderCopy(a.renderer, glyph->texture, nullptr, &cell);
        }
        pen += scale * glyph->advance;
    }
}

int32_t textWidth(const char* string, int32_t scale) {
    int32_t width = 0;
    const char* cursor = string;
    while (uint32_t codepoint = nextCodepoint(&cursor)) width += scale * glyphFor(codepoint)->advance;
    return width;
}
