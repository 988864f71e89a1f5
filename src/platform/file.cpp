// File access by UTF-8 path: what every system shares. file_posix.cpp and file_windows.cpp hold the
// system calls, behind file_system.h.
#include "platform/file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/file_system.h"

char* filePath(const char* folder, const char* name) {
    size_t folderLength = folder ? std::strlen(folder) : 0;
    size_t nameLength = std::strlen(name);
    if (folderLength > SIZE_MAX - 1 - nameLength) return nullptr;
    char* path = static_cast<char*>(std::malloc(folderLength + nameLength + 1));
    if (!path) return nullptr;
    if (folderLength) std::memcpy(path, folder, folderLength);
    std::memcpy(path + folderLength, name, nameLength + 1);
    return path;
}

const char* fileFailureText(FileFailure failure) {
    switch (failure) {
    case FileOpened: return "opened";
    case FileMissing: return "missing";
    case FileUnreadable: return "unreadable";
    case FileNotRegular: return "not a regular file";
    case FileTooLarge: return "too large";
    }
    return "unreadable";
}

FILE* fileOpenRegular(const char* path, const char* mode, int64_t mostBytes, FileFailure* failure) {
    FileFailure why = FileUnreadable;
    bool reading = mode && (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0);
    int descriptor = reading ? systemOpenRegular(path, mode[1] == 'b', mostBytes, &why) : -1;
    FILE* stream = descriptor >= 0 ? systemStreamOf(descriptor, mode) : nullptr;
    if (descriptor >= 0 && !stream) {
        systemClose(descriptor);
        why = FileUnreadable;
    }
    if (failure) *failure = why;
    return stream;
}

gzFile fileOpenGzip(const char* path, int64_t mostBytes, FileFailure* failure) {
    FileFailure why = FileUnreadable;
    int descriptor = systemOpenRegular(path, true, mostBytes, &why);
    gzFile stream = descriptor >= 0 ? gzdopen(descriptor, "rb") : nullptr;
    if (descriptor >= 0 && !stream) {
        systemClose(descriptor);
        why = FileUnreadable;
    }
    if (failure) *failure = why;
    return stream;
}

FILE* fileOpen(const char* path, const char* mode) {
    if (mode && mode[0] == 'r' && !std::strchr(mode, '+')) return fileOpenRegular(path, mode, INT64_MAX);
    return systemOpenStream(path, mode);
}

bool fileCommit(FILE* stream) {
    if (!stream) return false;
    bool written = std::fflush(stream) == 0 && !std::ferror(stream) && systemSync(stream);
    return std::fclose(stream) == 0 && written;
}

bool fileWriteWhole(const char* temporary, const char* target, bool (*write)(FILE*, const void*), const void* data) {
    errno = 0;
    FILE* file = fileCreate(temporary);
    bool saved = false;
    if (file) {
        bool written = write(file, data);
        saved = fileCommit(file) && written && fileReplace(temporary, target);
    }
    int reason = errno;
    if (file && !saved) fileRemove(temporary);
    errno = reason;
    return saved;
}
