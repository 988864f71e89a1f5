// magpie-packer ART-FOLDER FONT-FOLDER OUTPUT-FOLDER [--sheet PREFIX]
// magpie-packer --icons ART-FOLDER OUTPUT-FOLDER
// magpie-packer --transport CARTOON-PACK OUTPUT-FILE
// Builds void-magpie.dat and cartoon.dat.gz from the art sources; the same sources always give
// the same bytes. With --sheet it also writes contact sheets for reviewing the art. With --icons it
// draws only the desktop icons and the window icon. With --transport it writes the browser's copy of a
// remastered pack, still to be deflated.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "icons.h"
#include "pack.h"
#include "remaster.h"
#include "pictures.h"
#include "sheet.h"
#include "source.h"
#include "transport.h"
#include "typeface.h"
#include "waves.h"

static ArtSource art;            // the sources, too big for the stack
static Image glyphs[FontSlots];  // remastered glyph images by slot

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) return writeIcons(argv[2], argv[3]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "--transport") == 0) return writeTransport(argv[2], argv[3]) ? 0 : 1;
    if (argc != 4 && !(argc == 6 && std::strcmp(argv[4], "--sheet") == 0)) {
        std::fprintf(stderr, "usage: magpie-packer ART-FOLDER FONT-FOLDER OUTPUT-FOLDER [--sheet PREFIX]\n"
                             "       magpie-packer --icons ART-FOLDER OUTPUT-FOLDER\n"
                             "       magpie-packer --transport CARTOON-PACK OUTPUT-FILE\n");
        return 2;
    }
    std::string fonts = argv[2], output = argv[3];
    if (!readArtSource(argv[1], &art)) return 1;
    if (!renderGlyphs(fonts + "/DejaVuSansMono-Bold.ttf", glyphs)) return 1;

    uint8_t waves[WaveBytes];
    makeWaves(art.sound, waves);
    std::vector<Image> sprites;
    if (!remasterSprites(argv[1], art.sprites, &sprites)) return 1;
    Pictures classic = {art.title, art.hall, Image()};
    Pictures cartoon = {remasterTitle(argv[1]), remasterHall(argv[1]), remasterBackdrop(argv[1])};
    if (cartoon.title.width == 0 || cartoon.hall.width == 0 || cartoon.backdrop.width == 0) return 1;

    if (!writeFileAtomically(output + "/void-magpie.dat", resourcePack(art, classic, waves))) {
        std::fprintf(stderr, "%s: cannot write void-magpie.dat\n", output.c_str());
        return 1;
    }
    std::vector<uint8_t> packed = gzipBytes(cartoonContent(art, sprites, cartoon, glyphs));
    if (packed.empty() || !writeFileAtomically(output + "/cartoon.dat.gz", packed)) {
        std::fprintf(stderr, "%s: cannot write cartoon.dat.gz\n", output.c_str());
        return 1;
    }
    if (argc == 6 && !writeContactSheets(argv[5], art, sprites, classic, cartoon, glyphs)) {
        std::fprintf(stderr, "%s: cannot write the contact sheets\n", argv[5]);
        return 1;
    }
    return 0;
}
