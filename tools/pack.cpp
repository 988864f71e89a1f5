#include "pack.h"

#include <cstdio>
#include <zlib.h>

static void put8(std::vector<uint8_t>* out, int value) {
    out->push_back(uint8_t(value));
}

static void put16(std::vector<uint8_t>* out, int value) {
    out->push_back(uint8_t(value & 255));
    out->push_back(uint8_t((value >> 8) & 255));
}

static void putPixels(std::vector<uint8_t>* out, const Image& image) {
    out->insert(out->end(), image.rgba.begin(), image.rgba.end());
}

// True when columns x and x + 1 of the cell hold a diagonal step: two inked pixels that touch
// only at a corner.
static bool diagonalStep(const Cell& cell, int x) {
    for (int y = 0; y + 1 < CellHeight; y++) {
        bool a = cell.ink[y][x], b = cell.ink[y][x + 1], c = cell.ink[y + 1][x], d = cell.ink[y + 1][x + 1];
        if (a == d && b == c && a != b) return true;
    }
    return false;
}

// The bitmap keeps the inked columns, and a blank column beyond an outer inked column that holds a
// diagonal step. The smoothing clamps at the bitmap's border: ink on a border column counts as
// going on past it, and a rounded corner there came out with an X-shaped notch in scaled
// headings. Where the bitmap starts becomes the glyph's offset.
static void putGlyph(std::vector<uint8_t>* out, const Cell& cell) {
    int first = CellWidth, last = -1;
    for (int y = 0; y < CellHeight; y++)
        for (int x = 0; x < CellWidth; x++)
            if (cell.ink[y][x]) {
                if (x < first) first = x;
                if (x > last) last = x;
            }
    if (last < 0) {
        put8(out, 0);
        put8(out, 0);
        put8(out, CellWidth);
        return;
    }
    int from = first + 1 < CellWidth && diagonalStep(cell, first) ? first - 1 : first;
    int to = last > 0 && diagonalStep(cell, last - 1) ? last + 1 : last;
    put8(out, to - from + 1);
    put8(out, from & 255); // a signed byte
    put8(out, CellWidth);
    for (int y = 0; y < CellHeight; y++)
        for (int x = from; x <= to; x++) put8(out, x >= 0 && x < CellWidth && cell.ink[y][x] ? 255 : 0);
}

static void putPicture(std::vector<uint8_t>* out, const Image& image, int scale, bool withScale) {
    put16(out, image.width / scale);
    put16(out, image.height / scale);
    if (withScale) put8(out, scale);
    putPixels(out, image);
}

std::vector<uint8_t> resourcePack(const ArtSource& art, const Pictures& pictures, const uint8_t* waves) {
    std::vector<uint8_t> out(ResourceMagic, ResourceMagic + sizeof ResourceMagic);
    for (const Rgb& c : art.palette) {
        put8(&out, c.r);
        put8(&out, c.g);
        put8(&out, c.b);
    }
    put16(&out, int(art.sprites.size()));
    for (const PixelArt& sprite : art.sprites) {
        put16(&out, sprite.id);
        put8(&out, sprite.size);
        out.insert(out.end(), sprite.pixels, sprite.pixels + sprite.size * sprite.size);
    }
    put8(&out, CellHeight);
    for (const Cell& cell : art.font) putGlyph(&out, cell);
    putPicture(&out, pictures.title, 1, false);
    putPicture(&out, pictures.hall, 1, false);
    out.insert(out.end(), waves, waves + WaveBytes);
    return out;
}

// The game copies the backdrop without blending and draws no black under it, so every pixel
// must be opaque: one that is not is laid over black here, as the game used to show it.
static Image overBlack(Image image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        int alpha = image.rgba[i + 3];
        for (size_t c = i; c < i + 3; c++) image.rgba[c] = uint8_t((image.rgba[c] * alpha + 127) / 255);
        image.rgba[i + 3] = 255;
    }
    return image;
}

std::vector<uint8_t> cartoonContent(const ArtSource& art, const std::vector<Image>& sprites,
                                    const Pictures& pictures, const Image* glyphs) {
    std::vector<uint8_t> out(CartoonMagic, CartoonMagic + sizeof CartoonMagic);
    put16(&out, int(art.sprites.size()));
    for (size_t i = 0; i < art.sprites.size(); i++) {
        put16(&out, art.sprites[i].id);
        put8(&out, art.sprites[i].size);
        putPixels(&out, sprites[i]);
    }
    putPicture(&out, pictures.title, CartoonPictureScale, true);
    putPicture(&out, pictures.hall, CartoonPictureScale, true);
    putPicture(&out, overBlack(pictures.backdrop), BackdropScale, true);
    for (int slot = 0; slot < FontSlots; slot++) putPixels(&out, glyphs[slot]);
    return out;
}

std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out;
    z_stream z = {};
    // Window bits 15 + 16 ask zlib for a gzip wrapper; without deflateSetHeader its header has
    // a zero time stamp and no name.
    if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return out;
    out.resize(deflateBound(&z, uLong(bytes.size())) + 32);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    int status = deflate(&z, Z_FINISH);
    out.resize(status == Z_STREAM_END ? z.total_out : 0);
    deflateEnd(&z);
    return out;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
