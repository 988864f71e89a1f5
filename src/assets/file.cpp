#include "assets/file.h"

#include <cstdlib>
#include <cstring>

// Placeholder until the UTF-8 checks and durable replace land.
char* filePath(const char* folder, const char* name) {
    size_t folderLength = folder ? std::strlen(folder) : 0;
    size_t nameLength = std::strlen(name);
    char* path = static_cast<char*>(std::malloc(folderLength + nameLength + 1));
    if (!path) return nullptr;
    if (folderLength) std::memcpy(path, folder, folderLength);
    std::memcpy(path + folderLength, name, nameLength + 1);
    return path;
}

FILE* fileOpen(const char* path, const char* mode) {
    return path && mode ? std::fopen(path, mode) : nullptr;
}

gzFile fileOpenGzip(const char* path) {
    return path ? gzopen(path, "rb") : nullptr;
}

bool fileReplace(const char* from, const char* to) {
    return from && to && std::rename(from, to) == 0;
}

void fileRemove(const char* path) {
    if (path) std::remove(path);
}
