// An RGBA image in memory and its exchange with cairo.
#pragma once
#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <vector>

struct Image {
    int width;                 // pixels per row
    int height;                // rows
    std::vector<uint8_t> rgba; // R, G, B, A per pixel (alpha not premultiplied), row by row
};

// A blank transparent image.
Image blankImage(int width, int height);
// The pixels of a cairo image surface, alpha taken out of the colour.
Image imageFromSurface(cairo_surface_t* surface);
// A new cairo surface holding the image (for drawing it somewhere else).
cairo_surface_t* surfaceFromImage(const Image& image);
// The game's gray twin of every pixel: (30 R + 59 G + 11 B) / 100, alpha kept.
Image grayImage(const Image& image);
