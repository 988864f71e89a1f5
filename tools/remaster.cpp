/*
 * Produces sprite and picture images from two kinds of source: palette indices, turned into RGBA
 * pixel by pixel, and SVG drawings, rendered at fixed sizes. The sprite renderer lists the drawing
 * files once, then finds each sprite by its element id across all of them. A failed render shows
 * as an image of width 0, which callers have to test.
 */
#include "remaster.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "pictures.h"
#include "vector.h"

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

// The SVG files of the sprites, sorted by name so every run looks them up in the same order.
static std::vector<std::string> spriteFiles(const std::string& artFolder) {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception, and the first sprite looked up is then reported as having no drawing.
    for (const auto& entry : std::filesystem::directory_iterator(artFolder + "/remaster/sprites", error))
        if (entry.path().extension() == ".svg") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

bool remasterSprites(const std::string& artFolder, const std::vector<PixelArt>& sprites, std::vector<Image>* out) {
    std::vector<std::string> files = spriteFiles(artFolder);
    for (const PixelArt& sprite : sprites) {
        std::string id = "sprite-" + std::to_string(sprite.id), where;
        for (const std::string& file : files) {
            // The search goes on after a match, since only a look through every file can show that
            // an id is drawn twice.
            if (!svgHasElement(file, id)) continue;
            if (!where.empty()) {
                std::fprintf(stderr, "%s: \"%s\" is drawn in %s too\n", file.c_str(), id.c_str(), where.c_str());
                return false;
            }
            where = file;
        }
        if (where.empty()) {
            std::fprintf(stderr, "%s/remaster/sprites: no drawing \"%s\"\n", artFolder.c_str(), id.c_str());
            return false;
        }
        Image image = renderSvg(where, id, sprite.size * Zoom, sprite.size * Zoom);
        if (image.width == 0) return false;
        // Images are appended in sprite order, which cartoonContent relies on when it pairs them
        // by index. After a failure the vector still holds the sprites done before it.
        out->push_back(image);
    }
    return true;
}

Image remasterTitle(const std::string& artFolder) {
    return renderSvg(artFolder + "/remaster/title.svg", "", TitleWidth * 4, TitleHeight * 4);
}

Image remasterHall(const std::string& artFolder) {
    return renderSvg(artFolder + "/remaster/hall.svg", "", HallWidth * 4, HallHeight * 4);
}

Image remasterBackdrop(const std::string& artFolder) {
    return renderSvgDithered(artFolder + "/remaster/backdrop.svg", 512 * 2, 384 * 2);
}
