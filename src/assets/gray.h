// The gray that stands for a colour on the grayscale screen and in every gray twin of the art.
#pragma once
#include <cstdint>

constexpr uint8_t grayLevel(uint32_t red, uint32_t green, uint32_t blue) {
    return static_cast<uint8_t>((30 * red + 59 * green + 11 * blue) / 100);
}
