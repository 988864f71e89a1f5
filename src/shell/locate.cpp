/*
 * Finds a file by trying a fixed list of folders in order and opens it as a plain or a gzip
 * stream. Both openers go through one loop, which asks packPath for each place and keeps at most
 * one path: the one that decided, or else the first that could not be opened. That path is heap
 * memory the caller releases, after a success too. The chosen data folder sits in the state
 * record, so it has to be set before a look-up that should use it.
 */
#include "shell/locate.h"

#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "platform/file.h"
#include "shell/build_info.h"

void chooseDataFolder(const char* option) {
    // An empty option falls through to the environment, so only a non-empty one overrides it. Just
    // the pointer is kept, so the text must outlive every later look-up.
    const char* folder = option && *option ? option : std::getenv("VOID_MAGPIE_DATA");
    a.dataFolder = folder && *folder ? folder : nullptr;
}

static bool endsInSeparator(const char* folder) {
    size_t length = std::strlen(folder);
    return length && fileSeparator(folder[length - 1]);
}

// name inside folder, which may or may not end in a separator.
static char* inFolder(const char* folder, const char* name) {
    // Joined in two steps: "packs" first becomes "packs/" and then "packs/name", while "packs/"
    // gets nothing added.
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

// What a look-up opened: one of the two kinds of stream.
struct PackStreams {
    FILE* file;
    gzFile gzip;
};

static PackStreams lookUp(const char* base, const char* name, bool gzip, int64_t mostBytes, PackLookup* found) {
    *found = {nullptr, FileMissing};
    PackStreams opened = {};
    for (int place = 0; place < PackPlaces; place++) {
        char* path = packPath(base, place, name);
        FileFailure failure;
        if (gzip) opened.gzip = fileOpenGzip(path, mostBytes, &failure);
        else opened.file = fileOpenRegular(path, "rb", mostBytes, &failure);
        bool decides = failure != FileMissing && failure != FileUnreadable;
        // If place 0 is unreadable and place 1 opens, the first pass keeps place 0's path, and the
        // second frees it and stores its own. If nothing later decides, place 0's refusal stays.
        if (decides || (failure == FileUnreadable && !found->path)) {
            std::free(found->path);
            *found = {path, failure};
        } else {
            std::free(path);
        }
        if (decides) break;
    }
    return opened;
}

FILE* openPackFile(const char* base, const char* name, int64_t mostBytes, PackLookup* found) {
    return lookUp(base, name, false, mostBytes, found).file;
}

gzFile openPackGzip(const char* base, const char* name, int64_t mostBytes, PackLookup* found) {
    return lookUp(base, name, true, mostBytes, found).gzip;
}

void describeLookup(const PackLookup* found, const char* base, const char* name, char* text, size_t size) {
    if (found->path) {
        std::snprintf(text, size, "%s: %s", found->path, fileFailureText(found->failure));
        return;
    }
    // snprintf returns the length the whole text would have had, so used can pass size once the
    // text is cut; the checks below then stop before size - used wraps round.
    size_t used = static_cast<size_t>(std::snprintf(text, size, "%s: missing (looked for", name));
    const char* separator = " ";
    for (int place = 0; place < PackPlaces && used < size; place++) {
        char* path = packPath(base, place, name);
        if (path) used += static_cast<size_t>(std::snprintf(text + used, size - used, "%s%s", separator, path));
        if (path) separator = ", ";
        std::free(path);
    }
    if (used < size) std::snprintf(text + used, size - used, ")");
}

FILE* openOptionalFile(const char* base, const char* name, int64_t mostBytes, const char* what) {
    PackLookup found;
    FILE* file = openPackFile(base, name, mostBytes, &found);
    if (!file && found.path) {
        char reason[2048];
        describeLookup(&found, base, name, reason, sizeof reason);
        std::fprintf(stderr, "%s is not used: %s.\n", what, reason);
    }
    std::free(found.path);
    return file;
}
