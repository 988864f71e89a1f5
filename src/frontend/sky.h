// The sky behind the classic art: the deep blue its palette was drawn against, so the dark
// feathers keep their rims. The remastered art brings its own sky, the backdrop picture.
#pragma once
#include <cstdint>

enum : uint8_t {
    SkyRed = 9,
    SkyGreen = 12,
    SkyBlue = 30,
};
