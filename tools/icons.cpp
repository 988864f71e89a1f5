#include "icons.h"

#include <cairo-svg.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "pack.h"
#include "vector.h"

static const double pi = 3.14159265358979323846;

// The title's magpie, whose view box is 160 x 100.
static std::string magpieSource;

// The tile and the bird in a 256 x 256 design, scaled to the canvas.
static bool drawIcon(cairo_t* cr, double size) {
    cairo_scale(cr, size / 256, size / 256);
    cairo_arc(cr, 128, 128, 124, 0, 2 * pi);
    // A pale glow behind the black body, so the bird stands out even at 16 pixels.
    cairo_pattern_t* sky = cairo_pattern_create_radial(140, 116, 8, 128, 128, 124);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.66, 0.84, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 0.5, 0.26, 0.42, 0.72);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.06, 0.09, 0.22);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.03, 0.04, 0.09);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // 1.4 fills the tile's width inside its rim with the bird's 160 x 100 box.
    return drawSvg(cr, magpieSource, 128 - 80 * 1.4, 128 - 52 * 1.4, 160 * 1.4, 100 * 1.4);
}

// None when the bird could not be drawn.
static cairo_surface_t* iconSurface(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    bool drawn = drawIcon(cr, size);
    cairo_destroy(cr);
    if (drawn) return surface;
    cairo_surface_destroy(surface);
    return nullptr;
}

// An empty image when the bird could not be drawn.
static Image iconImage(int size) {
    cairo_surface_t* surface = iconSurface(size);
    if (!surface) return blankImage(0, 0);
    Image image = imageFromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

static void put32(std::vector<uint8_t>* out, uint32_t value) {
    for (int i = 0; i < 4; i++) out->push_back(uint8_t(value >> (8 * i)));
}

// A bottom-up 32-bit BMP with a version 4 header whose masks name the alpha channel.
static std::vector<uint8_t> bmpBytes(const Image& image) {
    const uint32_t headers = 14 + 108, pixels = uint32_t(image.width * image.height * 4);
    std::vector<uint8_t> out = {'B', 'M'};
    put32(&out, headers + pixels);
    put32(&out, 0);
    put32(&out, headers);
    const uint32_t info[] = {108, uint32_t(image.width), uint32_t(image.height), 1 | 32 << 16, 3 /* bit fields */,
                             pixels, 2835, 2835, 0, 0,
                             0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 0x73524742 /* sRGB */};
    for (uint32_t value : info) put32(&out, value);
    out.resize(headers); // the colour-space end points and gammas stay zero
    for (int y = image.height - 1; y >= 0; y--)
        for (int x = 0; x < image.width; x++) {
            const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            put32(&out, uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return out;
}

static bool writeSvg(const std::string& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), 256, 256);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    bool drawn = drawIcon(cr, 256);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    bool ok = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

static bool writePng(const std::string& path, int size) {
    cairo_surface_t* surface = iconSurface(size);
    if (!surface) return false;
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    std::vector<uint8_t>* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Windows' icon file: a directory of every icon size, each image a whole PNG file (which Windows
// reads since Vista). Empty when the bird could not be drawn.
static std::vector<uint8_t> icoBytes() {
    const uint32_t count = sizeof IconSizes / sizeof IconSizes[0];
    std::vector<uint8_t> directory = {0, 0, 1, 0, uint8_t(count), 0}, images;
    for (int size : IconSizes) {
        cairo_surface_t* surface = iconSurface(size);
        if (!surface) return {};
        size_t start = images.size();
        bool ok = cairo_surface_write_to_png_stream(surface, appendBytes, &images) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        if (!ok) return {};
        // Width and height of 256 are written as 0; one plane, 32 bits a pixel.
        const uint8_t side = uint8_t(size % 256);
        directory.insert(directory.end(), {side, side, 0, 0, 1, 0, 32, 0});
        put32(&directory, uint32_t(images.size() - start));
        put32(&directory, uint32_t(6 + 16 * count + start));
    }
    directory.insert(directory.end(), images.begin(), images.end());
    return directory;
}

bool writeIcons(const std::string& artFolder, const std::string& folder) {
    magpieSource = artFolder + "/remaster/magpie.svg";
    std::error_code error;
    std::filesystem::create_directories(folder + "/icons", error);
    bool ok = !error;
    for (int size : IconSizes)
        ok = ok && writePng(folder + "/icons/void-magpie-" + std::to_string(size) + ".png", size);
    Image windowIcon = ok ? iconImage(WindowIconSize) : blankImage(0, 0);
    ok = ok && windowIcon.width > 0 && writeSvg(folder + "/icons/void-magpie.svg") &&
         writeFileAtomically(folder + "/void-magpie-icon.bmp", bmpBytes(windowIcon));
    std::vector<uint8_t> ico = ok ? icoBytes() : std::vector<uint8_t>();
    ok = ok && !ico.empty() && writeFileAtomically(folder + "/icons/void-magpie.ico", ico);
    if (!ok) std::fprintf(stderr, "%s: cannot write the icons\n", folder.c_str());
    return ok;
}
