#include "remaster.h"

#include <cmath>

enum { Zoom = CartoonSpriteScale };

Image classicSprite(const PixelArt& art, const Rgb* palette) {
    Image image = blankImage(art.size, art.size);
    for (int i = 0; i < art.size * art.size; i++) {
        int index = art.pixels[i];
        if (index == 0) continue;
        uint8_t* out = &image.rgba[size_t(i) * 4];
        out[0] = palette[index].r;
        out[1] = palette[index].g;
        out[2] = palette[index].b;
        out[3] = 255;
    }
    return image;
}

// Which pixels one traced shape covers: every non-zero index, or only `index`.
struct Region {
    const PixelArt* art; // the pixel art
    int index;           // the palette index traced, or 0 for the whole silhouette
};

static bool inside(const Region& region, int x, int y) {
    if (x < 0 || y < 0 || x >= region.art->size || y >= region.art->size) return false;
    int p = region.art->pixels[y * region.art->size + x];
    return region.index == 0 ? p != 0 : p == region.index;
}

// One pixel as a clockwise square whose corners are rounded where the pixel juts out, so the
// union of all of them (non-zero winding) has smooth edges instead of steps.
static void addPixel(cairo_t* cr, const Region& region, int x, int y) {
    const double r = 0.5;
    const double pi = 3.14159265358979323846;
    bool round[4]; // top-left, top-right, bottom-right, bottom-left
    const int dx[4] = {-1, 1, 1, -1}, dy[4] = {-1, -1, 1, 1};
    for (int c = 0; c < 4; c++) round[c] = !inside(region, x + dx[c], y) && !inside(region, x, y + dy[c]);
    cairo_new_sub_path(cr);
    if (round[0]) cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi); else cairo_move_to(cr, x, y);
    if (round[1]) cairo_arc(cr, x + 1 - r, y + r, r, 1.5 * pi, 2 * pi); else cairo_line_to(cr, x + 1, y);
    if (round[2]) cairo_arc(cr, x + 1 - r, y + 1 - r, r, 0, 0.5 * pi); else cairo_line_to(cr, x + 1, y + 1);
    if (round[3]) cairo_arc(cr, x + r, y + 1 - r, r, 0.5 * pi, pi); else cairo_line_to(cr, x, y + 1);
    cairo_close_path(cr);
}

// Two pixels that touch only at a corner get a diamond over that corner, so diagonal lines of
// pixel art become continuous strokes.
static void addBridges(cairo_t* cr, const Region& region, int x, int y) {
    const double w = 0.7;
    for (int side = -1; side <= 1; side += 2) {
        int nx = x + side;
        if (!inside(region, nx, y + 1) || inside(region, nx, y) || inside(region, x, y + 1)) continue;
        double cx = side > 0 ? x + 1 : x, cy = y + 1;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy - w);
        cairo_line_to(cr, cx + w, cy);
        cairo_line_to(cr, cx, cy + w);
        cairo_line_to(cr, cx - w, cy);
        cairo_close_path(cr);
    }
}

static bool tracePath(cairo_t* cr, const Region& region) {
    bool any = false;
    cairo_new_path(cr);
    for (int y = 0; y < region.art->size; y++)
        for (int x = 0; x < region.art->size; x++)
            if (inside(region, x, y)) {
                addPixel(cr, region, x, y);
                addBridges(cr, region, x, y);
                any = true;
            }
    return any;
}

static double channel(uint8_t value, double factor) {
    double v = value / 255.0 * factor;
    return v > 1 ? 1 : v;
}

static void fillShaded(cairo_t* cr, Rgb colour, int size, bool shaded) {
    if (!shaded) {
        cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
        cairo_fill(cr);
        return;
    }
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(light, 0, channel(colour.r, 1.3), channel(colour.g, 1.3), channel(colour.b, 1.3));
    cairo_pattern_add_color_stop_rgb(light, 0.5, channel(colour.r, 1.0), channel(colour.g, 1.0), channel(colour.b, 1.0));
    cairo_pattern_add_color_stop_rgb(light, 1, channel(colour.r, 0.72), channel(colour.g, 0.72), channel(colour.b, 0.72));
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

static bool glowing(int id) {
    return id == 2000 || id == 3000 || (id >= 4000 && id <= 4007);
}

// The brightest colour of the art: the colour of a shot's or a fire's halo.
static Rgb brightest(const PixelArt& art, const Rgb* palette) {
    Rgb best = {255, 255, 255};
    int bestLight = -1;
    for (int i = 0; i < art.size * art.size; i++) {
        Rgb c = palette[art.pixels[i]];
        int light = c.r * 30 + c.g * 59 + c.b * 11;
        if (art.pixels[i] != 0 && light > bestLight) {
            bestLight = light;
            best = c;
        }
    }
    return best;
}

Image remasterSprite(const PixelArt& art, const Rgb* palette) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.size * Zoom, art.size * Zoom);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, Zoom, Zoom);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool glow = glowing(art.id);
    Region whole = {&art, 0};
    if (tracePath(cr, whole)) {
        if (glow) {
            Rgb halo = brightest(art, palette);
            for (double width = 1.6; width > 0.3; width -= 0.6) {
                cairo_set_source_rgba(cr, halo.r / 255.0, halo.g / 255.0, halo.b / 255.0, 0.22);
                cairo_set_line_width(cr, width);
                cairo_stroke_preserve(cr);
            }
            cairo_new_path(cr);
        } else {
            cairo_set_source_rgb(cr, 0.04, 0.05, 0.10);
            cairo_set_line_width(cr, 0.55);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
    }
    for (int index = 1; index < 16; index++) {
        Region region = {&art, index};
        if (tracePath(cr, region)) fillShaded(cr, palette[index], art.size, !glow);
    }
    if (!glow && tracePath(cr, whole)) {
        cairo_clip(cr);
        double s = art.size;
        cairo_pattern_t* gloss = cairo_pattern_create_radial(0.33 * s, 0.22 * s, 0, 0.33 * s, 0.22 * s, 0.55 * s);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.30);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
        cairo_set_source(cr, gloss);
        cairo_paint(cr);
        cairo_pattern_destroy(gloss);
    }
    cairo_destroy(cr);
    Image image = imageFromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}
