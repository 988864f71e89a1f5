/*
 * Renders SVG files through librsvg and cairo, sharing the parsed handles that document keeps by
 * path. renderSvg and renderSvgDithered make their own surface, let renderInto draw on it and copy
 * the pixels out before destroying it, while drawSvg draws straight onto the caller's context.
 * When drawing fails, the two that return an image give one of 0 x 0, so callers must check for
 * that.
 */
#include "vector.h"

#include <cstdio>
#include <librsvg/rsvg.h>
#include <map>

// Each file is parsed once; the packer exits right after packing, so the handles stay open.
static RsvgHandle* document(const std::string& path) {
    static std::map<std::string, RsvgHandle*> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end()) return found->second;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error ? error->message : "cannot read");
        if (error) g_error_free(error);
    }
    // A failed load is stored as null as well, so its message is printed once and later calls for
    // that path fail quietly. The map keeps the handles; callers must not release them.
    loaded[path] = handle;
    return handle;
}

// Renders into a fresh surface of the format; false (with a message) when librsvg refuses.
static bool renderInto(cairo_surface_t* surface, const std::string& path, const std::string& id) {
    RsvgHandle* handle = document(path);
    if (!handle) return false;
    // Ids come without the '#' that librsvg wants in front. An empty id means the whole document.
    std::string ref = "#" + id;
    if (!id.empty() && !rsvg_handle_has_sub(handle, ref.c_str())) {
        std::fprintf(stderr, "%s: no element with id \"%s\"\n", path.c_str(), id.c_str());
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport = {0, 0, double(cairo_image_surface_get_width(surface)),
                              double(cairo_image_surface_get_height(surface))};
    GError* error = nullptr;
    // render_layer draws the element where it sits in the whole document, not enlarged to fill the
    // viewport.
    bool ok = id.empty() ? rsvg_handle_render_document(handle, cr, &viewport, &error)
                         : rsvg_handle_render_layer(handle, cr, ref.c_str(), &viewport, &error);
    cairo_destroy(cr);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error ? error->message : "cannot render");
        if (error) g_error_free(error);
    }
    return ok;
}

bool drawSvg(cairo_t* cr, const std::string& path, double x, double y, double width, double height) {
    RsvgHandle* handle = document(path);
    if (!handle) return false;
    RsvgRectangle viewport = {x, y, width, height};
    GError* error = nullptr;
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error ? error->message : "cannot render");
        if (error) g_error_free(error);
    }
    return ok;
}

Image renderSvg(const std::string& path, const std::string& id, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    Image image = renderInto(surface, path, id) ? imageFromSurface(surface) : blankImage(0, 0);
    cairo_surface_destroy(surface);
    return image;
}

// A 4 x 4 ordered-dither threshold in quarters of an 8-bit step, so the two bits that a 10-bit
// channel has beyond 8 become a fine, fixed pattern instead of a band edge.
static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Computes ten * 255 / 1023 + threshold / 16, rounded down. For ten = 514 the exact value is
// 128.12, so threshold 15 alone lifts it to 129, at one pixel in sixteen. 0 stays 0 and 1023 stays
// 255 under every threshold.
static uint8_t ditherChannel(uint32_t ten, int x, int y) {
    uint32_t v = (ten * 255 * 16 + 1023 * uint32_t(bayer[y & 3][x & 3])) / (1023 * 16);
    return uint8_t(v > 255 ? 255 : v);
}

Image renderSvgDithered(const std::string& path, int width, int height) {
    // This format has ten bits a channel and no alpha, so parts the drawing leaves unpainted come
    // out black and opaque.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB30, width, height);
    Image image = blankImage(0, 0);
    if (renderInto(surface, path, "")) {
        // Pending drawing must reach memory before the pixels are read directly.
        cairo_surface_flush(surface);
        image = blankImage(width, height);
        const uint8_t* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                // Rows are stride bytes apart. Red sits in bits 20 to 29, green in 10 to 19 and
                // blue in 0 to 9.
                uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                uint8_t* out = &image.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
                out[0] = ditherChannel((p >> 20) & 1023, x, y);
                out[1] = ditherChannel((p >> 10) & 1023, x, y);
                out[2] = ditherChannel(p & 1023, x, y);
                out[3] = 255;
            }
    }
    cairo_surface_destroy(surface);
    return image;
}

// A file that cannot be loaded also gives false.
bool svgHasElement(const std::string& path, const std::string& id) {
    RsvgHandle* handle = document(path);
    return handle && rsvg_handle_has_sub(handle, ("#" + id).c_str());
}
