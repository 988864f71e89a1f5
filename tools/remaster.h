// Sprites for both packs from one piece of pixel art.
#pragma once
#include "image.h"
#include "source.h"

// The classic sprite as the game sees it before smoothing: palette colours, index 0 transparent.
Image classicSprite(const PixelArt& art, const Rgb* palette);
// The remastered sprite, 8 x the size: the pixel art traced as rounded anti-aliased shapes with
// an ink outline, light from above and a gloss (ships and enemies), or a soft glow (shots and fire).
Image remasterSprite(const PixelArt& art, const Rgb* palette);
