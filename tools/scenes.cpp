/*
 * Draws the title and the hall-of-fame banner as cairo paths in logical pixels, which the canvas
 * scales up to the size asked for. Each scene opens a canvas, paints its parts from back to front
 * and hands the context to finish, which turns it into an Image. The fill helpers keep the current
 * path so that an outline can follow, while ink uses the path up. A shape that gets no outline
 * therefore has to clear its path before the next one starts.
 */
#include "scenes.h"

#include <cairo-ft.h>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H

static const double pi = 3.14159265358979323846;

// The logo typeface, loaded once; the packer exits right after packing.
static cairo_font_face_t* logoFace(const std::string& fontFolder) {
    static FT_Library library;
    static FT_Face face;
    static cairo_font_face_t* cairoFace;
    // The face is made only if both FreeType calls succeed, otherwise the result is null. Once it
    // is loaded, later calls return the same face whatever folder they name. The library and face
    // stay open because the cairo face keeps using them.
    if (!cairoFace && !FT_Init_FreeType(&library) &&
        !FT_New_Face(library, (fontFolder + "/DejaVuSans-Bold.ttf").c_str(), 0, &face))
        cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    return cairoFace;
}

static cairo_t* canvas(int width, int height, int scale) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
    cairo_t* cr = cairo_create(surface);
    // The context holds its own reference to the surface, so from here on destroying the context
    // frees both.
    cairo_surface_destroy(surface);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return cr;
}

static Image finish(cairo_t* cr) {
    // The pixels have to be copied out first, because destroying the context also frees the
    // surface.
    Image image = imageFromSurface(cairo_get_target(cr));
    cairo_destroy(cr);
    return image;
}

// Outlines the current path and clears it. The line is centred on the path, so half its width
// covers the edge of the fill; it must come after the fill to stay whole.
static void ink(cairo_t* cr, double width) {
    cairo_set_source_rgb(cr, 0.03, 0.04, 0.09);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The magpie's sheen: blue-green shading into violet along a direction.
static cairo_pattern_t* sheen(double x0, double y0, double x1, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0.10, 0.75, 0.72, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.16, 0.38, 0.90, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.45, 0.22, 0.78, alpha);
    return p;
}

// Adds an arc of a tilted ellipse centred on (x, y) to the path.
static void tiltedArc(cairo_t* cr, double x, double y, double tilt, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    // The path keeps its shape, but the stretched axes are gone before anyone strokes it.
    // Otherwise the pen would be stretched too, and an outline would be thicker along one axis
    // than the other.
    cairo_restore(cr);
}

// Takes over the caller's reference to the pattern: the context keeps its own, so the pattern must
// not be used by the caller afterwards.
static void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

static void fillRgb(cairo_t* cr, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
}

// A four-pointed glint, the shine of a stolen gem.
static void glint(cairo_t* cr, double x, double y, double size, double alpha) {
    // Both control points of each side coincide close to the centre, which pulls the sides inward
    // into thin points. The size is the reach from the centre: size 9 spans 18 pixels, with the
    // control points 1.08 off the centre on each axis.
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.12, y - size * 0.12, x + size * 0.12, y - size * 0.12, x + size, y);
    cairo_curve_to(cr, x + size * 0.12, y + size * 0.12, x + size * 0.12, y + size * 0.12, x, y + size);
    cairo_curve_to(cr, x - size * 0.12, y + size * 0.12, x - size * 0.12, y + size * 0.12, x - size, y);
    cairo_curve_to(cr, x - size * 0.12, y - size * 0.12, x - size * 0.12, y - size * 0.12, x, y - size);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.92, 1.0, 1.0, alpha);
    cairo_fill(cr);
}

static void gem(cairo_t* cr, double x, double y, double r) {
    // A diamond narrower than it is high: r = 5 gives 8 x 10 pixels with an outline of 1.25. The
    // outline uses up the path, so the pale line across the middle is stroked alone.
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r * 0.8, y);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r * 0.8, y);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.30, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.35, 0.75);
    fillWith(cr, p);
    ink(cr, r * 0.25);
    cairo_move_to(cr, x - r * 0.8, y);
    cairo_line_to(cr, x + r * 0.8, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
}

// The magpie in flight, facing right, in a 160 x 100 box, carrying a gem in its beak.
static void magpie(cairo_t* cr) {
    // Long wedge tail with the sheen.
    cairo_move_to(cr, 70, 60);
    // The parts overlap and are painted in order of depth: tail, far wing, body, head, near wing,
    // and last the gem. Moving one block changes what hides what.
    cairo_curve_to(cr, 48, 70, 22, 82, 2, 96);
    cairo_curve_to(cr, 16, 97, 30, 94, 42, 88);
    cairo_curve_to(cr, 54, 82, 66, 76, 78, 70);
    cairo_close_path(cr);
    fillWith(cr, sheen(70, 60, 2, 96, 1));
    ink(cr, 2);
    // Far wing, raised behind the body.
    cairo_move_to(cr, 86, 52);
    cairo_curve_to(cr, 72, 34, 56, 18, 34, 6);
    cairo_curve_to(cr, 58, 8, 84, 22, 104, 46);
    cairo_close_path(cr);
    fillWith(cr, sheen(34, 6, 100, 50, 0.85));
    ink(cr, 2);
    // Body and head in black, the white belly.
    tiltedArc(cr, 96, 58, -0.26, 32, 13, 0, 2 * pi);
    // The negative tilt lifts the right end, since y grows downward, so the body rises toward the
    // head.
    fillRgb(cr, 0.07, 0.08, 0.13);
    ink(cr, 2);
    tiltedArc(cr, 98, 64, -0.26, 20, 6.5, 0, 2 * pi);
    fillRgb(cr, 0.96, 0.97, 1.0);
    // The belly has no outline, so its path is still there. Without this, the head's arc would be
    // joined to it and both would be filled black.
    cairo_new_path(cr);
    cairo_arc(cr, 128, 42, 12, 0, 2 * pi);
    fillRgb(cr, 0.07, 0.08, 0.13);
    ink(cr, 2);
    cairo_move_to(cr, 137, 38);
    cairo_line_to(cr, 154, 44);
    cairo_line_to(cr, 137, 47);
    cairo_close_path(cr);
    fillRgb(cr, 0.22, 0.25, 0.34);
    ink(cr, 1.6);
    cairo_arc(cr, 131, 39, 2.6, 0, 2 * pi);
    fillRgb(cr, 1, 1, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 131.8, 39.2, 1.3, 0, 2 * pi);
    fillRgb(cr, 0.02, 0.02, 0.05);
    cairo_new_path(cr);
    // Near wing over the body: black with the sheen and a white flight patch.
    cairo_move_to(cr, 94, 56);
    cairo_curve_to(cr, 90, 34, 84, 16, 70, 2);
    cairo_curve_to(cr, 96, 10, 116, 28, 120, 52);
    cairo_close_path(cr);
    fillRgb(cr, 0.07, 0.08, 0.13);
    // Paints the same path a second time at alpha 0.55, so 45 % of the dark fill beneath still
    // shows through.
    cairo_set_source(cr, sheen(70, 2, 120, 52, 0.55));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_move_to(cr, 90, 30);
    cairo_curve_to(cr, 86, 20, 80, 10, 73, 4);
    cairo_curve_to(cr, 88, 10, 98, 20, 102, 32);
    cairo_close_path(cr);
    fillRgb(cr, 0.94, 0.96, 1.0);
    cairo_new_path(cr);
    gem(cr, 158, 46, 6);
    // This reaches from x 154 to 172, beyond the 160 of the box, so a scene needs some room to the
    // right of the bird.
    glint(cr, 163, 40, 9, 0.9);
}

static void planet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    // The bright centre sits up and to the left of the disc's centre, as if lit from there. For
    // the title's planet at (425, 52) with r = 28 it lies at (413.8, 38).
    cairo_pattern_t* body = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.5, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.16, 0.30, 0.42);
    cairo_pattern_add_color_stop_rgb(body, 0.6, 0.07, 0.12, 0.24);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.03, 0.04, 0.10);
    fillWith(cr, body);
    cairo_set_source(cr, sheen(x - r, y - r, x + r, y, 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A thin ring, tilted.
    tiltedArc(cr, x, y, -0.32, r * 1.7, r * 0.32, pi * 1.02, pi * 1.98);
    // The arc runs from about 184 to 356 degrees, which is the upper half of the ellipse with y
    // growing downward. Only that half is drawn, across the disc painted before it.
    cairo_set_source_rgba(cr, 0.55, 0.85, 0.95, 0.55);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// Big letters with the sheen, a dark outline and a light edge on top.
static void logoText(cairo_t* cr, const std::string& fontFolder, const char* words, double centreX, double baseline, double size) {
    cairo_set_font_face(cr, logoFace(fontFolder));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words, &extents);
    // Centres by the advance width, which is valid only after the face and size are set above. An
    // advance of 400 around x 240 would start the text at x 40.
    double x = centreX - extents.x_advance / 2;
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, words);
    cairo_set_source_rgb(cr, 0.03, 0.04, 0.09);
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke_preserve(cr);
    // The gradient spans three quarters of the size above the baseline. With size 60 and baseline
    // 166 it runs from y 121 to 166, and the quick change between stops 0.45 and 0.55 falls at
    // about y 141 to 146, like a horizon across the letters.
    cairo_pattern_t* face = cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(face, 0.45, 0.80, 0.93, 1.0);
    cairo_pattern_add_color_stop_rgb(face, 0.55, 0.25, 0.78, 0.80);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.20, 0.36, 0.86);
    fillWith(cr, face);
    // The letters are still the current path; a gem drawn next would fill and outline them again.
    cairo_new_path(cr);
}

Image titlePicture(const std::string& fontFolder, int scale) {
    cairo_t* cr = canvas(TitleWidth, TitleHeight, scale);
    planet(cr, 425, 52, 28);
    cairo_save(cr);
    // Puts the bird's box at x 150 to 310 and y 4 to 104. The restore afterwards brings back the
    // picture's own coordinates for the sparkles and the name.
    cairo_translate(cr, 150, 4);
    magpie(cr);
    cairo_restore(cr);
    const double sparkles[][3] = {{60, 40, 5}, {96, 92, 3.5}, {352, 30, 4}, {440, 64, 3}, {30, 120, 3}, {320, 96, 3}};
    for (const auto& s : sparkles) glint(cr, s[0], s[1], s[2], 0.75);
    logoText(cr, fontFolder, "VOID MAGPIE", TitleWidth / 2.0, 166, 60);
    // A row of small gems under the name: the hoard.
    for (int i = -2; i <= 2; i++) gem(cr, TitleWidth / 2.0 + i * 26, 186, i == 0 ? 5 : 3.5);
    return finish(cr);
}

Image hallPicture(const std::string& fontFolder, int scale, bool withWords) {
    cairo_t* cr = canvas(HallWidth, HallHeight, scale);
    // Two spread wings carry the plaque.
    for (int side = -1; side <= 1; side += 2) {
        // Every x is an offset from the middle times side, so one set of numbers draws both wings
        // as mirror images. Their tips land at x 2 and 398, just inside the 400 pixels, and their
        // roots at x 50 and 350, where the plaque (x 48 to 352) later covers them.
        double cx = HallWidth / 2.0;
        cairo_move_to(cr, cx + side * 150, 30);
        cairo_curve_to(cr, cx + side * 176, 18, cx + side * 190, 10, cx + side * 198, 4);
        cairo_curve_to(cr, cx + side * 196, 28, cx + side * 186, 50, cx + side * 150, 62);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.07, 0.08, 0.13);
        cairo_fill_preserve(cr);
        cairo_set_source(cr, sheen(cx + side * 150, 60, cx + side * 198, 4, 0.7));
        cairo_fill_preserve(cr);
        ink(cr, 1.5);
        cairo_move_to(cr, cx + side * 166, 30);
        cairo_curve_to(cr, cx + side * 178, 24, cx + side * 188, 16, cx + side * 194, 10);
        cairo_curve_to(cr, cx + side * 190, 28, cx + side * 182, 38, cx + side * 168, 44);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.94, 0.96, 1.0);
        cairo_fill(cr);
    }
    // The plaque.
    double x = 48, y = 10, w = HallWidth - 96, h = 64, r = 12;
    // Starts without a current point, so no line leads into the first corner. The four arcs go
    // clockwise from the top right, and cairo joins each to the one before with a straight edge;
    // closing the path adds the top edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.10, 0.16, 0.32);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.03, 0.05, 0.13);
    fillWith(cr, body);
    cairo_set_source(cr, sheen(x, y, x + w, y + h, 1));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The gems sit 4 pixels inside the plaque's ends but reach 5.6 to each side, so they straddle
    // its border and must be painted after it.
    gem(cr, x + 4, y + h / 2, 7);
    gem(cr, x + w - 4, y + h / 2, 7);
    glint(cr, x + w - 24, y + 8, 6, 0.8);
    glint(cr, x + 26, y + h - 8, 4, 0.7);
    if (withWords) logoText(cr, fontFolder, "HIGH SCORES", HallWidth / 2.0, 54, 34);
    return finish(cr);
}
