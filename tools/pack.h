// Writing the two packs byte for byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "image.h"
#include "source.h"

struct Pictures {
    Image title;    // title picture at the pack's resolution
    Image hall;     // hall-of-fame picture at the pack's resolution
    Image backdrop; // remastered only: 1024 x 768
};

// The classic resource pack "VM13": palette, pixel art, bitmap font, pictures, waveforms.
std::vector<uint8_t> resourcePack(const ArtSource& art, const Pictures& pictures, const uint8_t* waves);
// The uncompressed content "CT02" of the remastered pack; sprites in the order of art.sprites.
std::vector<uint8_t> cartoonContent(const ArtSource& art, const std::vector<Image>& sprites,
                                    const Pictures& pictures, const Image* glyphs);
// gzip with a fixed header (no time stamp, no file name), so the same bytes give the same file.
std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& bytes);
// Writes through a temporary file and a rename, so a failed build leaves no half pack.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
