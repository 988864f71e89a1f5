// Writes the seed corpus of the pack fuzz targets into the three folders it is given: the resource
// pack, the remastered pack as gzip files and the remastered pack as its inflated content.
#include <cstdio>
#include <string>

#include "support/packwriter.h"

static bool put(const std::string& path, const Bytes& bytes) {
    if (writePackBytes(path.c_str(), bytes)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s resources-folder cartoon-folder content-folder\n", argv[0]);
        return 1;
    }
    std::string resources = argv[1], cartoon = argv[2], inflated = argv[3];
    PackShape small;
    small.inkedGlyphs = 3;
    PackShape big = small;
    big.sprites = {{0, 16}, {4007, 8}, {500, 4}};
    big.fontHeight = 16;
    big.glyphWidth = 16;
    big.titleW = 17;
    big.titleH = 9;
    CartoonPack content = cartoonPack();
    // Plain content up to the backdrop: the structure the fuzzer can mutate directly.
    Bytes head(content.bytes.begin(), content.bytes.begin() + content.backdrop + 5);
    bool ok = put(resources + "/small.pack", classicPack(small).bytes) &&
              put(resources + "/big.pack", classicPack(big).bytes) &&
              put(cartoon + "/valid.gz", gzipBytes(content.bytes)) && put(cartoon + "/head.raw", head) &&
              put(inflated + "/head.raw", head) &&
              put(cartoon + "/head.gz", gzipBytes(head));
    return ok ? 0 : 1;
}
