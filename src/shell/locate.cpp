#include "shell/locate.h"

#include <cstdlib>
#include <cstring>

#include "assets/file.h"
#include "core/state.h"
#include "shell/build_info.h"

void chooseDataFolder(const char* option) {
    const char* folder = option && *option ? option : std::getenv("VOID_MAGPIE_DATA");
    a.dataFolder = folder && *folder ? folder : nullptr;
}

static bool endsInSeparator(const char* folder) {
    size_t length = std::strlen(folder);
    char last = length ? folder[length - 1] : '\0';
#ifdef _WIN32
    if (last == '\\') return true;
#endif
    return last == '/';
}

// name inside folder, which may or may not end in a separator.
static char* inFolder(const char* folder, const char* name) {
    char* separated = filePath(folder, endsInSeparator(folder) ? "" : "/");
    char* path = separated ? filePath(separated, name) : nullptr;
    std::free(separated);
    return path;
}

char* packPath(const char* base, int place, const char* name) {
    switch (place) {
    case 0: return a.dataFolder ? inFolder(a.dataFolder, name) : nullptr;
    case 1: return filePath(base, name);
    case 2: {
        // Relative to the executable, so a whole install tree can be moved or unpacked anywhere.
        if (!base) return nullptr;
        char* folder = filePath(base, MAGPIE_DATA_FROM_BIN);
        char* path = folder ? filePath(folder, name) : nullptr;
        std::free(folder);
        return path;
    }
    case 3: return filePath("assets/", name);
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
