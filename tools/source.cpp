/*
 * Parses the text files of an art folder into one ArtSource. readArtSource runs the readers in a
 * fixed order and stops at the first that returns false. Files are pulled into Lines and walked by
 * index: keyword lines are split with words, their integers checked with number, and a problem
 * tied to a line goes through fail, whose false is passed straight up. Rows of pixels after a
 * keyword line are taken by position, so a blank or ';' line is not skipped among them as it is
 * elsewhere.
 */
#include "source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// A text source split into lines; blank lines and lines starting with ';' carry nothing.
struct Lines {
    std::string file;               // path, for messages
    std::vector<std::string> text;  // every line without its end-of-line bytes
};

// Binary mode hands over the end-of-line bytes untouched, so files with "\r\n" and "\n" come out
// alike once the '\r' is dropped below. Lines are appended, so the record must start empty.
static bool readLines(const std::string& path, Lines* lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", path.c_str());
        return false;
    }
    lines->file = path;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->text.push_back(line);
    }
    return true;
}

// index counts from 0, the message from 1. It may equal the number of lines, which points just
// past the end when something is missing there. Returning false lets a reader report and give up
// in one statement.
static bool fail(const Lines& lines, size_t index, const char* problem) {
    std::fprintf(stderr, "%s:%zu: %s\n", lines.file.c_str(), index + 1, problem);
    return false;
}

// A ';' counts only in the first column; after leading blanks it is ordinary text.
static bool meaningless(const std::string& line) {
    return line.empty() || line[0] == ';' || line.find_first_not_of(" \t") == std::string::npos;
}

static std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string::npos) end = line.size();
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

// Base 0 lets strtol take "0x1F" as hexadecimal and a leading 0 as octal, so "010" is 8. The empty
// word needs its own test, because strtol then stops at the terminating zero just as it does after
// a good number. value is written only on success.
static bool number(const std::string& word, long low, long high, long* value) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 0);
    if (word.empty() || *end != 0 || v < low || v > high) return false;
    *value = v;
    return true;
}

static bool readPalette(const std::string& folder, ArtSource* art) {
    Lines lines;
    if (!readLines(folder + "/palette.txt", &lines)) return false;
    int next = 0;
    for (size_t i = 0; i < lines.text.size(); i++) {
        if (meaningless(lines.text[i])) continue;
        std::vector<std::string> w = words(lines.text[i]);
        long index, r, g, b;
        // Words past the fourth are ignored, so an entry may end in a note.
        if (w.size() < 4 || !number(w[0], 0, 63, &index) || !number(w[1], 0, 255, &r) ||
            !number(w[2], 0, 255, &g) || !number(w[3], 0, 255, &b))
            return fail(lines, i, "expected: index red green blue");
        // Since index is at most 63, this match also keeps next inside the palette: after entry 63
        // next is 64, and no further entry can equal it.
        if (index != next) return fail(lines, i, "palette entries must run 0..63 in order");
        art->palette[next++] = {uint8_t(r), uint8_t(g), uint8_t(b)};
    }
    if (next != PaletteColours) return fail(lines, lines.text.size(), "the palette needs 64 entries");
    return true;
}

// Index 0 is written '.', so the character '0' is refused; 'a' gives 10 and 'f' gives 15.
static int paletteDigit(char c) {
    if (c == '.') return 0;
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One "sprite ID" header followed by `size` rows of `size` palette digits.
static bool readSpriteFile(const std::string& path, std::vector<PixelArt>* sprites) {
    Lines lines;
    if (!readLines(path, &lines)) return false;
    for (size_t i = 0; i < lines.text.size(); i++) {
        if (meaningless(lines.text[i])) continue;
        std::vector<std::string> w = words(lines.text[i]);
        long id;
        if (w.size() != 2 || w[0] != "sprite" || !number(w[1], 0, 4007, &id))
            return fail(lines, i, "expected: sprite ID (0..4007)");
        PixelArt art = {};
        art.id = int(id);
        if (i + 1 >= lines.text.size()) return fail(lines, i, "sprite without rows");
        art.size = int(lines.text[i + 1].size());
        // The first row's length sets the size. This test must come before the loops, which write
        // size * size bytes into the 256 of art.pixels.
        if (!validSpriteSize(art.size))
            return fail(lines, i + 1, "a sprite is 4, 8 or 16 pixels wide");
        for (int y = 0; y < art.size; y++) {
            size_t row = i + 1 + size_t(y);
            if (row >= lines.text.size() || int(lines.text[row].size()) != art.size)
                return fail(lines, row, "every row of a sprite is as long as the sprite is tall");
            for (int x = 0; x < art.size; x++) {
                int index = paletteDigit(lines.text[row][size_t(x)]);
                if (index < 0) return fail(lines, row, "pixels are '.' or 1..9, a..f");
                // Rows are packed at the sprite's own width, not at 16: in an 8-pixel sprite, x 1,
                // y 2 lands at index 17.
                art.pixels[y * art.size + x] = uint8_t(index);
            }
        }
        sprites->push_back(art);
        // Leaves i on the sprite's last row for the loop to step over: a header at index 3 with 8
        // rows ends at 11, and reading resumes at 12.
        i += size_t(art.size);
    }
    return true;
}

static bool readSprites(const std::string& folder, ArtSource* art) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/sprites"))
        if (entry.path().extension() == ".txt") paths.push_back(entry.path().string());
    // Directory order is unspecified; sorting keeps the fault that is reported first the same from
    // run to run.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths)
        if (!readSpriteFile(path, &art->sprites)) return false;
    std::sort(art->sprites.begin(), art->sprites.end(),
              [](const PixelArt& p, const PixelArt& q) { return p.id < q.id; });
    // After the sort equal ids are neighbours, even when they come from different files, so
    // comparing each sprite with the one before it finds them.
    for (size_t i = 1; i < art->sprites.size(); i++)
        if (art->sprites[i].id == art->sprites[i - 1].id) {
            std::fprintf(stderr, "%s/sprites: sprite %d is given twice\n", folder.c_str(), art->sprites[i].id);
            return false;
        }
    if (art->sprites.empty() || art->sprites.size() > MostSprites) {
        std::fprintf(stderr, "%s/sprites: a pack holds 1..64 sprites\n", folder.c_str());
        return false;
    }
    return true;
}

// A glyph key: "U+00C9", a single printable ASCII character, or a helper name such as "dotless-i".
static std::string keyOf(const std::string& word) {
    if (word.size() > 2 && word[0] == 'U' && word[1] == '+') {
        long c;
        // The digits are read as hexadecimal and printed back in one spelling, so "U+c9" and
        // "U+00C9" give the same key. An empty string marks a malformed code point.
        if (!number("0x" + word.substr(2), 0, 0x10FFFF, &c)) return "";
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%04lX", c);
        return buffer;
    }
    // A lone "A" becomes "U+0041", so giving a glyph under both spellings is caught as a repeat.
    if (word.size() == 1) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(uint8_t(word[0])));
        return buffer;
    }
    return word;
}

struct Mark {
    bool below;                          // under the base instead of over it
    int rows;                            // rows of the mark
    uint8_t ink[CellHeight][CellWidth];  // the mark's rows from the top
};

// ink must have room for the given number of rows; callers settle that beforehand, with a full
// cell or a mark of at most 4 rows.
static bool readCellRows(const Lines& lines, size_t first, int rows, uint8_t ink[][CellWidth]) {
    for (int y = 0; y < rows; y++) {
        size_t row = first + size_t(y);
        if (row >= lines.text.size() || lines.text[row].size() != size_t(CellWidth))
            return fail(lines, row, "font rows are 6 characters of '.' and '#'");
        for (int x = 0; x < CellWidth; x++) {
            char c = lines.text[row][size_t(x)];
            if (c != '.' && c != '#') return fail(lines, row, "font rows are 6 characters of '.' and '#'");
            ink[y][x] = c == '#';
        }
    }
    return true;
}

// A mark's header does not give its height, so the height is the run of lines that look like font
// rows. A blank line, a keyword line or the end of the file ends the run.
static int markRows(const Lines& lines, size_t first) {
    int rows = 0;
    while (first + size_t(rows) < lines.text.size() && lines.text[first + size_t(rows)].size() == size_t(CellWidth) &&
           lines.text[first + size_t(rows)].find_first_not_of(".#") == std::string::npos)
        rows++;
    return rows;
}

// Searches from the top, or from the bottom when last is set; a cell without ink gives -1.
static int inkedRow(const Cell& cell, bool last) {
    for (int i = 0; i < CellHeight; i++) {
        int y = last ? CellHeight - 1 - i : i;
        for (int x = 0; x < CellWidth; x++)
            if (cell.ink[y][x]) return y;
    }
    return -1;
}

// Accents sit over the base with one empty row between them, ending at row 2 at the lowest;
// marks below sit right under it.
static bool addMark(Cell* cell, const Mark& mark) {
    // The cell's ink includes marks added earlier, so a second accent goes above the first, and a
    // second mark below goes under the one before.
    int top;
    if (mark.below) {
        top = inkedRow(*cell, true) + 1;
    } else {
        // With the base's top ink in row 5, a two-row accent gets bottom = min(3, 2) = 2 and top =
        // 1; with top ink in row 3 it gets bottom 1 and top 0.
        int bottom = std::min(inkedRow(*cell, false) - 2, 2);
        top = bottom - mark.rows + 1;
    }
    // A blank base gives inkedRow -1, which would put an accent above the cell, so it is refused
    // here. Under a base ending in row 9 a mark of two rows just fits (10 + 2 = 12), and three
    // rows do not.
    if (top < 0 || top + mark.rows > CellHeight) return false;
    for (int y = 0; y < mark.rows; y++)
        for (int x = 0; x < CellWidth; x++)
            if (mark.ink[y][x]) cell->ink[top + y][x] = 1;
    return true;
}

// Entries are taken in file order, so a compose line can use just the glyphs and marks given above
// it, including glyphs that were composed themselves. Helper names share the glyph map and are
// left out when the slots are filled at the end.
static bool readFont(const std::string& folder, ArtSource* art) {
    Lines lines;
    if (!readLines(folder + "/font.txt", &lines)) return false;
    std::map<std::string, Cell> glyphs;
    std::map<std::string, Mark> marks;
    bool given[FontSlots] = {};
    for (size_t i = 0; i < lines.text.size(); i++) {
        if (meaningless(lines.text[i])) continue;
        std::vector<std::string> w = words(lines.text[i]);
        if (w.size() == 2 && w[0] == "glyph") {
            std::string key = keyOf(w[1]);
            if (key.empty() || glyphs.count(key)) return fail(lines, i, "bad or repeated glyph key");
            Cell cell = {};
            if (!readCellRows(lines, i + 1, CellHeight, cell.ink)) return false;
            glyphs[key] = cell;
            i += CellHeight;
        } else if (w.size() == 3 && w[0] == "mark" && (w[2] == "above" || w[2] == "below")) {
            Mark mark = {};
            mark.below = w[2] == "below";
            mark.rows = markRows(lines, i + 1);
            if (mark.rows < 1 || mark.rows > 4) return fail(lines, i, "a mark has 1..4 rows");
            if (!readCellRows(lines, i + 1, mark.rows, mark.ink)) return false;
            // A repeated mark name replaces the earlier mark for the compose lines that follow,
            // unlike a repeated glyph key, which is a fault.
            marks[w[1]] = mark;
            i += size_t(mark.rows);
        } else if (w.size() >= 4 && w[0] == "compose") {
            std::string key = keyOf(w[1]);
            if (key.empty() || glyphs.count(key)) return fail(lines, i, "bad or repeated glyph key");
            // A malformed base key comes back empty and is reported here too, since an empty key
            // never gets into glyphs.
            if (!glyphs.count(keyOf(w[2]))) return fail(lines, i, "compose names a base given nowhere above");
            // This is a copy, so adding marks leaves the base as it was for other compositions.
            Cell cell = glyphs[keyOf(w[2])];
            for (size_t m = 3; m < w.size(); m++)
                if (!marks.count(w[m]) || !addMark(&cell, marks[w[m]]))
                    return fail(lines, i, "unknown mark, or it does not fit in the cell");
            glyphs[key] = cell;
        } else {
            return fail(lines, i, "expected: glyph KEY, mark NAME above|below, or compose KEY BASE MARK...");
        }
    }
    for (const auto& entry : glyphs) {
        if (entry.first.compare(0, 2, "U+") != 0) continue;
        int slot = glyphSlot(uint32_t(std::strtoul(entry.first.c_str() + 2, nullptr, 16)));
        // A code point without a slot is accepted but not stored; it may still have served as a
        // base.
        if (slot < 0) continue;
        art->font[slot] = entry.second;
        given[slot] = true;
    }
    for (int slot = 0; slot < FontSlots; slot++)
        if (!given[slot]) {
            std::fprintf(stderr, "%s: no glyph for U+%04X\n", lines.file.c_str(), slotCodepoint(slot));
            return false;
        }
    return true;
}

// The lines may come in any order. punch is optional: without it punchHold and punchKick keep what
// the caller put there, and so do the harmonics past the last amplitude given.
static bool readSound(const std::string& folder, ArtSource* art) {
    Lines lines;
    if (!readLines(folder + "/sound.txt", &lines)) return false;
    bool noise = false, bass = false;
    for (size_t i = 0; i < lines.text.size(); i++) {
        if (meaningless(lines.text[i])) continue;
        std::vector<std::string> w = words(lines.text[i]);
        long seed, decay, smoothing, hold, kick;
        if (w.size() == 4 && w[0] == "noise" && number(w[1], 1, 0xFFFFFFFFL, &seed) &&
            number(w[2], 1, 100000, &decay) && number(w[3], 1, 64, &smoothing)) {
            art->sound.noiseSeed = uint32_t(seed);
            art->sound.noiseDecay = double(decay);
            art->sound.noiseSmoothing = int(smoothing);
            noise = true;
        } else if (w.size() == 3 && w[0] == "punch" && number(w[1], 0, 512, &hold) && number(w[2], 0, 512, &kick)) {
            art->sound.punchHold = int(hold);
            art->sound.punchKick = int(kick);
        } else if (w.size() >= 2 && w.size() <= 1 + BassHarmonics && w[0] == "harmonics") {
            // Word 0 is the keyword, so amplitude h goes to index h - 1; the limit on the word
            // count keeps that at 15 or less.
            for (size_t h = 1; h < w.size(); h++) {
                char* end = nullptr;
                art->sound.harmonics[h - 1] = std::strtod(w[h].c_str(), &end);
                if (*end != 0) return fail(lines, i, "harmonic amplitudes are numbers");
            }
            bass = true;
        } else {
            return fail(lines, i, "expected: noise SEED DECAY SMOOTHING, punch HOLD KICK, or harmonics A1 A2 ...");
        }
    }
    if (!noise || !bass) return fail(lines, lines.text.size(), "sound.txt needs a noise and a harmonics line");
    return true;
}

// A pixel picture: "size W H", then "colour KEY R G B" lines naming one character each (a ';'
// starts a comment there), then H rows of W such characters; '.' is transparent.
static bool readPicture(const std::string& path, Image* image) {
    Lines lines;
    if (!readLines(path, &lines)) return false;
    uint8_t colours[256][4] = {};
    bool named[256] = {};
    // '.' counts as named but keeps its all-zero colour, and so alpha 0. Other characters are
    // refused until a colour line names them.
    named[uint8_t('.')] = true;
    long width = 0, height = 0;
    size_t i = 0;
    for (; i < lines.text.size(); i++) {
        if (meaningless(lines.text[i])) continue;
        // The line is cut at ';' before it is split, which is why ';' cannot be a key.
        std::vector<std::string> w = words(lines.text[i].substr(0, lines.text[i].find(';')));
        long r, g, b;
        if (w.size() == 3 && w[0] == "size" && number(w[1], 1, 512, &width) && number(w[2], 1, 384, &height)) continue;
        // The first line of neither kind ends the header, and i stays on it as the first row of
        // pixels.
        if (w.size() != 5 || w[0] != "colour") break;
        if (w[1].size() != 1 || w[1] == "." || w[1] == ";" || !number(w[2], 0, 255, &r) || !number(w[3], 0, 255, &g) ||
            !number(w[4], 0, 255, &b))
            return fail(lines, i, "expected: colour KEY red green blue (KEY one character, not '.' or ';')");
        uint8_t key = uint8_t(w[1][0]);
        colours[key][0] = uint8_t(r), colours[key][1] = uint8_t(g), colours[key][2] = uint8_t(b), colours[key][3] = 255;
        named[key] = true;
    }
    if (width == 0) return fail(lines, i, "expected: size WIDTH HEIGHT (up to 512 x 384) before the rows");
    *image = blankImage(int(width), int(height));
    for (long y = 0; y < height; y++, i++) {
        if (i >= lines.text.size() || long(lines.text[i].size()) != width)
            return fail(lines, i, "every row of the picture is as long as the picture is wide");
        for (long x = 0; x < width; x++) {
            uint8_t key = uint8_t(lines.text[i][size_t(x)]);
            if (!named[key]) return fail(lines, i, "a character no colour line names");
            // Four bytes per pixel: in a picture 320 wide, x 2, y 1 starts at byte 1288.
            std::copy(colours[key], colours[key] + 4, &image->rgba[size_t(y * width + x) * 4]);
        }
    }
    for (; i < lines.text.size(); i++)
        if (!meaningless(lines.text[i])) return fail(lines, i, "more rows than the picture is high");
    return true;
}

// Sprites are appended, so art must come with an empty list; a second read into the same record
// would end in a repeated id. After false, art holds whatever was read before the fault.
bool readArtSource(const char* folder, ArtSource* art) {
    std::string base = folder;
    return readPalette(base, art) && readSprites(base, art) && readFont(base, art) && readSound(base, art) &&
           readPicture(base + "/pictures/title.txt", &art->title) && readPicture(base + "/pictures/hall.txt", &art->hall);
}
