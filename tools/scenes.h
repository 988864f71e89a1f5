// The classic pictures: the title and the hall-of-fame banner, drawn as vector scenes.
#pragma once
#include <string>

#include "image.h"

enum {
    TitleWidth = 480,  // logical size of the title picture (drawn at y 5, above the menu at y 213)
    TitleHeight = 204,
    HallWidth = 400,   // logical size of the hall-of-fame picture (drawn at y 15, above the line at y 104)
    HallHeight = 84,
};

// Each takes the folder of the typefaces and the pixels per logical pixel.
Image titlePicture(const std::string& fontFolder, int scale);
// With words: the English heading "HIGH SCORES" is part of the picture (classic art only).
Image hallPicture(const std::string& fontFolder, int scale, bool withWords);
