/*
 * Converts pictures between the plain RGBA of Image, whose colour is independent of alpha, and
 * cairo's packed pixels, whose colour is already multiplied by alpha. Image vectors have no gaps
 * between rows, while surfaces are walked by their own stride in bytes. Both directions round, so
 * a faint pixel can lose colour detail on the way through a surface.
 */
#include "image.h"

#include "assets/gray.h"

Image blankImage(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    return image;
}

// cairo keeps native-endian 32-bit ARGB with premultiplied colour.
Image imageFromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image = blankImage(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            uint32_t alpha = p >> 24;
            uint8_t* out = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            // The pixel stays at the zeros from blankImage; going on would divide by zero below.
            if (alpha == 0) continue;
            uint32_t channels[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
            for (int c = 0; c < 3; c++) {
                // Adding half of alpha rounds to nearest: a stored 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. The clamp below matters when a channel exceeds its alpha, which
                // would otherwise wrap in a byte.
                uint32_t v = (channels[c] * 255 + alpha / 2) / alpha;
                out[c] = uint8_t(v > 255 ? 255 : v);
            }
            out[3] = uint8_t(alpha);
        }
    return image;
}

cairo_surface_t* surfaceFromImage(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            const uint8_t* in = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            uint32_t alpha = in[3];
            uint32_t r = (in[0] * alpha + 127) / 255, g = (in[1] * alpha + 127) / 255, b = (in[2] * alpha + 127) / 255;
            *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = alpha << 24 | r << 16 | g << 8 | b;
        }
    // cairo must be told that its pixels were written directly, before it draws from them.
    cairo_surface_mark_dirty(surface);
    return surface;
}

Image grayImage(const Image& image) {
    Image gray = image;
    for (size_t i = 0; i < gray.rgba.size(); i += 4) {
        uint8_t y = grayLevel(gray.rgba[i], gray.rgba[i + 1], gray.rgba[i + 2]);
        gray.rgba[i] = gray.rgba[i + 1] = gray.rgba[i + 2] = y;
    }
    return gray;
}
