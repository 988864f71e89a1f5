// The pictures: the title, the hall-of-fame banner and the remastered backdrop, drawn as vector
// scenes at any scale so the classic and the remastered versions match.
#pragma once
#include <string>

#include <cairo.h>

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
// 512 x 384 logical pixels of dark space at the given scale.
Image backdropPicture(int scale);

// The title picture's magpie in flight, facing right, in a 160 x 100 box from the current origin
// (its gem's glint reaches x 172); the desktop icons draw the same bird.
void drawTitleMagpie(cairo_t* cr);
