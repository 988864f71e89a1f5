// Vector art: SVG sources rendered through librsvg into images of the packs' sizes.
#pragma once
#include <cairo.h>

#include <string>

#include "image.h"

// The element `id` (an SVG id such as "sprite-1000") of the file, or the whole document when
// `id` is empty, with the document's view box fitted to width x height pixels. Prints
// "file: problem" and returns an empty (0 x 0) image when the file or the element is missing.
Image renderSvg(const std::string& path, const std::string& id, int width, int height);
// The whole document rendered with 10 bits per channel and dithered down to 8, so dark, slow
// gradients show no bands. The image is opaque: alpha is 255 everywhere.
Image renderSvgDithered(const std::string& path, int width, int height);
// Whether the file holds an element with that id; false for a file that does not load.
bool svgHasElement(const std::string& path, const std::string& id);
// Draws the whole document into cr with its view box fitted to the box (x, y, width, height) in
// cr's user space; vector surfaces keep it as paths. False, with a message, when librsvg refuses.
bool drawSvg(cairo_t* cr, const std::string& path, double x, double y, double width, double height);
