/*
 * Lays out the art of both packs on two PNG sheets for comparison by eye, the classic version on
 * the left and the remastered one on the right. Every picture appears in colour and beside it in
 * gray, through drawPair, which calls drawImage twice. The fonts are first assembled from their
 * glyphs into one image each, so that they go the same way as the pictures.
 */
#include "sheet.h"

#include <cstdio>

#include "remaster.h"

static void drawImage(cairo_t* cr, const Image& image, double x, double y, double width, double height, bool blocky) {
    cairo_surface_t* surface = surfaceFromImage(image);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Stretches the image to the wanted box, so its width and height must not be zero. The scale
    // has to be set before the source, because cairo fixes a source to the coordinates in force
    // when it is set.
    cairo_scale(cr, width / image.width, height / image.height);
    cairo_set_source_surface(cr, surface, 0, 0);
    // The filter belongs to the source pattern, so it can only be chosen once the source is set.
    // Nearest keeps pixel art in hard squares.
    cairo_pattern_set_filter(cairo_get_source(cr), blocky ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// Draws the image and its gray twin side by side; returns the x after them.
static double drawPair(cairo_t* cr, const Image& image, double x, double y, double width, double height, bool blocky) {
    drawImage(cr, image, x, y, width, height, blocky);
    drawImage(cr, grayImage(image), x + width + 6, y, width, height, blocky);
    // There are 6 pixels between the twins and 12 after them: a width of 96 puts the gray one at x
    // + 102 and returns x + 210.
    return x + 2 * width + 18;
}

static void background(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.03, 0.04, 0.09);
    cairo_paint(cr);
}

static bool writeSprites(const std::string& path, const ArtSource& art, const std::vector<Image>& remastered) {
    const int cell = 96, perRow = 4, spriteWidth = 4 * (cell + 6) + 30;
    // Rounds up so that a partly filled last row gets its space: 9 sprites give 12 / 4 = 3 rows.
    int rows = int((art.sprites.size() + perRow - 1) / perRow);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, perRow * spriteWidth, rows * (cell + 22));
    cairo_t* cr = cairo_create(surface);
    background(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (size_t i = 0; i < art.sprites.size(); i++) {
        const PixelArt& sprite = art.sprites[i];
        double x = double(i % perRow) * spriteWidth + 6, y = double(i / perRow) * (cell + 22) + 16;
        // A sprite of 16 pixels fills the 96-pixel cell, and one of 8 takes 48, so relative sizes
        // stay visible.
        double edge = cell * sprite.size / 16.0;
        char label[16];
        std::snprintf(label, sizeof label, "%d", sprite.id);
        cairo_set_source_rgb(cr, 0.7, 0.75, 0.85);
        cairo_move_to(cr, x, y - 3);
        cairo_show_text(cr, label);
        double next = drawPair(cr, classicSprite(sprite, art.palette), x, y, edge, edge, true);
        // The remastered pair starts at least 210 pixels after x, where a full cell's pair would
        // end. A sprite of 8 pixels would return x + 114, and the larger value keeps the columns
        // aligned.
        drawPair(cr, remastered[i], next > x + 2 * cell + 18 ? next : x + 2 * cell + 18, y, edge, edge, false);
    }
    cairo_destroy(cr);
    // The surface outlives its context because this function still holds its own reference.
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// The classic font's cells, blockily enlarged, as one white-on-transparent image.
static Image classicFont(const ArtSource& art) {
    // The grid of 32 x 6 has room for 192 slots, and FontSlots must not exceed that. Slot 33 lands
    // in the second column of the second row.
    Image image = blankImage(CellWidth * 32, CellHeight * 6);
    for (int slot = 0; slot < FontSlots; slot++)
        for (int y = 0; y < CellHeight; y++)
            for (int x = 0; x < CellWidth; x++) {
                if (!art.font[slot].ink[y][x]) continue;
                int px = slot % 32 * CellWidth + x, py = slot / 32 * CellHeight + y;
                uint8_t* out = &image.rgba[(size_t(py) * size_t(image.width) + size_t(px)) * 4];
                out[0] = out[1] = out[2] = out[3] = 255;
            }
    return image;
}

static Image remasteredFont(const Image* glyphs) {
    Image image = blankImage(48 * 32, 96 * 6);
    for (int slot = 0; slot < FontSlots; slot++)
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 48; x++) {
                // Indexes each glyph as 48 pixels per row, so the glyph images must be exactly
                // that wide and at least 96 high.
                const uint8_t* in = &glyphs[slot].rgba[(size_t(y) * 48 + size_t(x)) * 4];
                uint8_t* out = &image.rgba[(size_t(slot / 32 * 96 + y) * size_t(image.width) + size_t(slot % 32 * 48 + x)) * 4];
                for (int c = 0; c < 4; c++) out[c] = in[c];
            }
    return image;
}

static bool writePictures(const std::string& path, const ArtSource& art, const Pictures& classic,
                          const Pictures& cartoon, const Image* glyphs) {
    const double w = classic.title.width, th = classic.title.height, hh = classic.hall.height;
    // The classic title sets the layout. A title pair takes 2w + 6, the right-hand pair starts at
    // 2w + 40 and so ends at 4w + 46, within the sheet's 4w + 60.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(4 * w + 60), int(2 * th + 2 * hh + 384 + 2 * 72 + 80));
    cairo_t* cr = cairo_create(surface);
    background(cr);
    double y = 10;
    drawPair(cr, classic.title, 10, y, w, th, true);
    // The remastered picture is scaled to the classic one's size, so the two can be compared
    // detail by detail.
    drawPair(cr, cartoon.title, 2 * w + 40, y, w, th, false);
    y += th + 10;
    drawPair(cr, classic.hall, 10, y, classic.hall.width, hh, true);
    drawPair(cr, cartoon.hall, 2 * w + 40, y, classic.hall.width, hh, false);
    y += hh + 10;
    drawPair(cr, cartoon.backdrop, 10, y, 512, 384, false);
    y += 394;
    // Both fonts go into the same 384 x 144 box, which gives every slot 12 x 24 pixels whatever
    // its source resolution.
    drawPair(cr, classicFont(art), 10, y, 32 * 6 * 2, 6 * 12 * 2, true);
    drawPair(cr, remasteredFont(glyphs), 2 * w + 40, y, 32 * 6 * 2, 6 * 12 * 2, false);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool writeContactSheets(const std::string& prefix, const ArtSource& art, const std::vector<Image>& remastered,
                        const Pictures& classic, const Pictures& cartoon, const Image* glyphs) {
    // If the sprite sheet cannot be written, the picture sheet is not attempted; if only the
    // second fails, the first stays on disk.
    return writeSprites(prefix + "-sprites.png", art, remastered) &&
           writePictures(prefix + "-pictures.png", art, classic, cartoon, glyphs);
}
