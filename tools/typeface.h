// The remastered font: glyphs of one typeface, white on transparent, eight times the 6 x 12 cell.
#pragma once
#include <string>

#include "image.h"
#include "source.h"

enum { GlyphImageWidth = CartoonGlyphWidth, GlyphImageHeight = CartoonGlyphHeight };

// Renders every glyph slot from the typeface file; false (with a message) when it cannot.
bool renderGlyphs(const std::string& fontFile, Image glyphs[FontSlots]);
