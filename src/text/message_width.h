// How wide each catalog row may be where the screens draw it.
#pragma once
#include <cstdint>

// Greatest width of a catalog row in font pixels at scale 1, in any language.
int32_t maxMessageWidth(int32_t row);
