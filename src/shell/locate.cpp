#include "shell/locate.h"

#include <cstdlib>

#include "assets/file.h"
#include "shell/build_info.h"

char* packPath(const char* base, int place, const char* name) {
    switch (place) {
    case 0: return filePath(base, name);
    case 1: {
        // Relative to the executable, so a whole install tree can be moved or unpacked anywhere.
        if (!base) return nullptr;
        char* folder = filePath(base, MAGPIE_DATA_FROM_BIN);
        char* path = folder ? filePath(folder, name) : nullptr;
        std::free(folder);
        return path;
    }
    case 2: return filePath("assets/", name);
    }
    return nullptr;
}

FILE* openPackFile(const char* base, const char* name) {
    FILE* stream = nullptr;
    for (int place = 0; place < PackPlaces && !stream; place++) {
        char* path = packPath(base, place, name);
        stream = fileOpen(path, "rb");
        std::free(path);
    }
    return stream;
}
