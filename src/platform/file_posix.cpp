// File access on POSIX systems (and in a page, whose file system is POSIX's): paths are handed on as
// bytes, after the check the Windows conversion makes, so both refuse the same paths.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/keep.h"
#include "text/utf8.h"

// The file names the Windows conversion takes: stray continuation bytes, overlong forms, surrogates
// and values past U+10FFFF are refused there, never replaced, and so here.
static bool usable(const char* path) {
    return path && validUtf8(path);
}

// A rename is only durable once the folder that holds the name is on the disk.
static bool syncFolderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    char* folder = slash ? filePath(nullptr, path) : filePath(nullptr, ".");
    if (!folder) return false;
    if (slash) folder[slash == path ? 1 : slash - path] = '\0';
    int descriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::free(folder);
    if (descriptor < 0) return false;
    bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

FILE* systemOpenStream(const char* path, const char* mode) {
    return usable(path) && usable(mode) ? std::fopen(path, mode) : nullptr;
}

// Opened without waiting (a FIFO with no writer would block an ordinary open for ever) and looked
// at through the descriptor, so what is checked is what is read.
int systemOpenRegular(const char* path, bool, int64_t mostBytes, FileFailure* failure) {
    int descriptor = usable(path) ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (descriptor < 0) {
        *failure = !path ? FileMissing : !usable(path) ? FileBadName : errno == ENOENT || errno == ENOTDIR ? FileMissing : FileUnreadable;
        return -1;
    }
    struct stat info;
    int flags = -1;
    *failure = FileOpened;
    if (fstat(descriptor, &info) != 0) *failure = FileUnreadable;
    else if (!S_ISREG(info.st_mode)) *failure = FileNotRegular;
    else if (info.st_size > mostBytes) *failure = FileTooLarge;
    else if ((flags = fcntl(descriptor, F_GETFL)) < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        *failure = FileUnreadable;
    if (*failure == FileOpened) return descriptor;
    close(descriptor);
    return -1;
}

FILE* systemStreamOf(int descriptor, const char* mode) {
    return fdopen(descriptor, mode);
}

void systemClose(int descriptor) {
    close(descriptor);
}

bool fileReplace(const char* from, const char* to) {
    if (!usable(from) || !usable(to) || std::rename(from, to) != 0) return false;
    if (!syncFolderOf(to)) return false;
    keepFolder();
    return true;
}

void fileRemove(const char* path) {
    if (usable(path)) std::remove(path);
}

bool systemSync(FILE* stream) {
    return fsync(fileno(stream)) == 0;
}

bool fileNameUsable(const char* path) {
    return usable(path);
}

// Made only when nothing stands at path, and locked while it is written, so that a start-up that cleans
// up can tell a living writer's file from one left by a process that died.
FILE* systemCreateExclusive(const char* path) {
    if (!usable(path)) {
        errno = EILSEQ;
        return nullptr;
    }
    int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    FILE* stream = flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? fdopen(descriptor, "w") : nullptr;
    if (stream) return stream;
    int reason = errno;
    unlink(path);
    close(descriptor);
    errno = reason;
    return nullptr;
}

bool fileInUse(const char* path) {
    if (!usable(path)) return false;
    int descriptor = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return held;
}

void systemRemoveIfAbandoned(const char* path) {
    if (!usable(path)) return;
    int descriptor = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(path);
    close(descriptor);
}

bool filePresent(const char* path) {
    struct stat info;
    return usable(path) && lstat(path, &info) == 0;
}

FILE* fileCreate(const char* path) {
    if (!usable(path)) return nullptr;
    if (unlink(path) != 0 && errno != ENOENT) return nullptr;
    int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    FILE* stream = fdopen(descriptor, "w");
    if (!stream) close(descriptor);
    return stream;
}

LockOutcome fileLock(const char* path, intptr_t* held) {
    if (!usable(path)) return LockAbsent;
    int descriptor = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return LockAbsent;
    for (int tries = 0; tries <= 100; tries++) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            *held = descriptor;
            return LockTaken;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        usleep(10000);
    }
    bool busy = errno == EWOULDBLOCK || errno == EINTR;
    close(descriptor);
    return busy ? LockBusy : LockAbsent;
}

void fileUnlock(intptr_t held) {
    close(static_cast<int>(held));
}

bool fileMakeFolder(const char* path) {
    return usable(path) && mkdir(path, 0700) == 0;
}

void fileRemoveFolder(const char* path) {
    if (usable(path)) rmdir(path);
}

bool fileSeparator(char c) {
    return c == '/';
}
