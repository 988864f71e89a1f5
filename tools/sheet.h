// Contact sheets for reviewing the art at a glance.
#pragma once
#include <string>
#include <vector>

#include "image.h"
#include "pack.h"
#include "source.h"

// prefix-sprites.png: every sprite, classic (enlarged blockily) and remastered, colour and gray.
// prefix-pictures.png: both versions of the pictures and the fonts, colour and gray.
bool writeContactSheets(const std::string& prefix, const ArtSource& art, const std::vector<Image>& remastered,
                        const Pictures& classic, const Pictures& cartoon, const Image* glyphs);
