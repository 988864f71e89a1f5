// File access by UTF-8 path: what every system shares. file_posix.cpp and file_windows.cpp hold the
// system calls, behind file_system.h.
#include "platform/file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "platform/file_system.h"

// Builds paths, opens files for reading and writes files so that a crash cannot leave half of one,
// leaving the system calls to the functions of file_system.h. Reads go through a descriptor that
// is checked before a stream is made over it. Whole-file writes create a temporary, let the
// caller's callback fill it, commit it and then move it over the target. Numbered files share one
// naming scheme, which creation, writing and the clearing of leftovers all follow. Failures come
// back as results, with errno carrying the reason for the writers.
char* filePath(const char* folder, const char* name) {
    size_t folderLength = folder ? std::strlen(folder) : 0;
    size_t nameLength = std::strlen(name);
    // Written as a subtraction because the sum folderLength + nameLength + 1 could itself wrap and
    // give too small a buffer.
    if (folderLength > SIZE_MAX - 1 - nameLength) return nullptr;
    char* path = static_cast<char*>(std::malloc(folderLength + nameLength + 1));
    if (!path) return nullptr;
    if (folderLength) std::memcpy(path, folder, folderLength);
    // The extra byte is the terminator. No separator is put in, so folder must end with its own:
    // "a/" and "b" give "a/b", but "a" and "b" give "ab".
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
    case FileBadName: return "named in bytes that are not UTF-8";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "unreadable";
}

FILE* fileOpenRegular(const char* path, const char* mode, int64_t mostBytes, FileFailure* failure) {
    FileFailure why = FileUnreadable;
    // Only these two exact modes pass; any other, or none, ends as FileUnreadable without touching
    // the path.
    bool reading = mode && (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0);
    int descriptor = reading ? systemOpenRegular(path, mode[1] == 'b', mostBytes, &why) : -1;
    FILE* stream = descriptor >= 0 ? systemStreamOf(descriptor, mode) : nullptr;
    // Until a stream takes the descriptor over it still belongs to this function, so it must be
    // closed here or it would leak.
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
    // The order matters: the sync reaches only what the flush has already moved out of the
    // stream's buffer.
    bool written = std::fflush(stream) == 0 && !std::ferror(stream) && systemSync(stream);
    // fclose stands first so that the stream is closed even when written is false.
    return std::fclose(stream) == 0 && written;
}

// Fills the temporary file open in file, takes it to the disk and puts it in target's place; on
// failure the temporary goes, with errno the first error's number. Nothing happens without a file.
static bool writeThrough(FILE* file, const char* temporary, const char* target, bool (*write)(FILE*, const void*),
                         const void* data) {
    bool saved = false;
    if (file) {
        bool written = write(file, data);
        // fileCommit comes first so that the file is closed even after a failed write, and target
        // is replaced only once the data is on the disk.
        saved = fileCommit(file) && written && fileReplace(temporary, target);
    }
    // Kept because removing the temporary may overwrite errno.
    int reason = errno;
    if (file && !saved) fileRemove(temporary);
    errno = reason;
    return saved;
}

bool fileWriteWhole(const char* temporary, const char* target, bool (*write)(FILE*, const void*), const void* data) {
    // Cleared so that a failure that sets no number reports 0, not one left from earlier.
    errno = 0;
    return writeThrough(fileCreate(temporary), temporary, target, write, data);
}

// The temporaries of fileWriteWholeOwn: "<stem>-1.new" to "<stem>-64.new", more than the copies of the
// game one player runs at once.
enum { OwnTemporaries = FileNumbered };

char* fileNumberedPath(const char* folder, const char* stem, const char* suffix, int number) {
    // Stem, number and suffix must fit in 95 bytes, as snprintf cuts off the rest. Stem "arcade"
    // with ".new" gives "arcade-3.new" for 3 and "arcade.new" for 0.
    char name[96];
    if (number) std::snprintf(name, sizeof name, "%s-%d%s", stem, number, suffix);
    else std::snprintf(name, sizeof name, "%s%s", stem, suffix);
    char* path = filePath(folder, name);
    if (!path) errno = ENOMEM;
    return path;
}

static char* temporaryName(const char* folder, const char* stem, int number) {
    return fileNumberedPath(folder, stem, ".new", number);
}

FILE* fileCreateNumbered(const char* folder, const char* stem, const char* suffix, char** made) {
    errno = 0;
    *made = nullptr;
    for (int number = 1; number <= FileNumbered; number++) {
        char* path = fileNumberedPath(folder, stem, suffix, number);
        FILE* file = path ? systemCreateExclusive(path) : nullptr;
        if (file) {
            *made = path;
            return file;
        }
        std::free(path);
        // Only a taken name is worth another number; an error such as a missing folder would recur
        // for each one.
        if (errno != EEXIST) break;
    }
    return nullptr;
}

char* fileWriteNumbered(const char* folder, const char* stem, const char* suffix, bool (*write)(FILE*, const void*),
                        const void* data) {
    char* made = nullptr;
    FILE* file = fileCreateNumbered(folder, stem, suffix, &made);
    if (!file) return nullptr;
    bool written = write(file, data);
    // On success the path passes to the caller, who frees it.
    if (fileCommit(file) && written) return made;
    fileRemove(made);
    std::free(made);
    return nullptr;
}

bool fileWriteWholeOwn(const char* folder, const char* stem, const char* target, bool (*write)(FILE*, const void*),
                       const void* data) {
    errno = 0;
    FILE* file = nullptr;
    char* temporary = nullptr;
    for (int number = 1; number <= OwnTemporaries && !file; number++) {
        std::free(temporary);
        temporary = temporaryName(folder, stem, number);
        file = temporary ? systemCreateExclusive(temporary) : nullptr;
        // With "-1.new" and "-2.new" taken, the third pass creates "-3.new" and the loop ends with
        // temporary naming the open file.
        if (!file && errno != EEXIST) break;
    }
    bool saved = writeThrough(file, temporary, target, write, data);
    int reason = errno;
    std::free(temporary);
    errno = reason;
    return saved;
}

void fileRemoveLeftovers(const char* folder, const char* stem) {
    // Starts at 0 to include the name without a number.
    for (int number = 0; number <= OwnTemporaries; number++) {
        char* temporary = temporaryName(folder, stem, number);
        if (temporary && filePresent(temporary)) systemRemoveIfAbandoned(temporary);
        std::free(temporary);
    }
}
