// The sizes of the title and hall-of-fame pictures, which both art sets draw to.
#pragma once

enum {
    TitleWidth = 480,  // logical size of the title picture (drawn at y 5, above the menu at y 213)
    TitleHeight = 204,
    HallWidth = 400,   // logical size of the hall-of-fame picture (drawn at y 15, above the line at y 104)
    HallHeight = 84,
};
