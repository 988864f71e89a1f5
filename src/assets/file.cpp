// File access by UTF-8 path. The Windows form converts every path to UTF-16 for the wide-character
// calls; the POSIX form hands the bytes on, after the same validity check, so both refuse the same paths.
#include "assets/file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <iconv.h>
#include <sys/file.h>
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include "assets/browser_store.h"
#endif

// Joins the two as they stand, adding no separator, so a folder must end in its own; a null or
// empty folder gives a plain copy of name. The caller frees the result, which is null when memory
// is short.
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

#ifdef _WIN32

// UTF-8 to UTF-16 in a new heap buffer; none when absent, malformed or out of memory.
static wchar_t* widen(const char* text) {
    if (!text) return nullptr;
    // Length -1 counts the terminating zero too, so even empty text needs one unit and 0 can only
    // mean failure.
    int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (units == 0) return nullptr;
    wchar_t* wide = static_cast<wchar_t*>(std::malloc(static_cast<size_t>(units) * sizeof(wchar_t)));
    if (!wide) return nullptr;
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, units) == 0) {
        std::free(wide);
        return nullptr;
    }
    return wide;
}

static FILE* openStream(const char* path, const char* mode) {
    wchar_t* widePath = widen(path);
    wchar_t* wideMode = widen(mode);
    FILE* stream = widePath && wideMode ? _wfopen(widePath, wideMode) : nullptr;
    std::free(widePath);
    std::free(wideMode);
    return stream;
}

// There are no FIFOs to wait on here, but a name may still be a folder or a device such as NUL.
static int openRegular(const char* path, bool binary, int64_t mostBytes, FileFailure* failure) {
    wchar_t* widePath = widen(path);
    // Remembered because the buffer is freed before the failure is chosen, and a name that would
    // not convert must be told from a failed open.
    bool named = widePath != nullptr;
    int descriptor = named ? _wopen(widePath, _O_RDONLY | _O_NOINHERIT | (binary ? _O_BINARY : _O_TEXT)) : -1;
    std::free(widePath);
    if (descriptor < 0) {
        *failure = !path ? FileMissing : !named ? FileBadName : errno == ENOENT ? FileMissing : FileUnreadable;
        return -1;
    }
    struct _stat64 info;
    *failure = FileOpened;
    if (_fstat64(descriptor, &info) != 0) *failure = FileUnreadable;
    else if ((info.st_mode & _S_IFMT) != _S_IFREG) *failure = FileNotRegular;
    else if (info.st_size > mostBytes) *failure = FileTooLarge;
    if (*failure == FileOpened) return descriptor;
    _close(descriptor);
    return -1;
}

static FILE* streamOf(int descriptor, const char* mode) {
    return _fdopen(descriptor, mode);
}

static void closeDescriptor(int descriptor) {
    _close(descriptor);
}

// Replaces an existing target; as copying is not allowed, a move to another volume fails.
// Write-through makes the call wait until the move is on the disk.
bool fileReplace(const char* from, const char* to) {
    wchar_t* wideFrom = widen(from);
    wchar_t* wideTo = widen(to);
    bool moved = wideFrom && wideTo &&
                 MoveFileExW(wideFrom, wideTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    std::free(wideFrom);
    std::free(wideTo);
    return moved;
}

void fileRemove(const char* path) {
    wchar_t* widePath = widen(path);
    if (widePath) DeleteFileW(widePath);
    std::free(widePath);
}

static bool syncStream(FILE* stream) {
    return _commit(_fileno(stream)) == 0;
}

bool fileNameUsable(const char* path) {
    wchar_t* widePath = widen(path);
    std::free(widePath);
    return widePath != nullptr;
}

bool filePresent(const char* path) {
    wchar_t* widePath = widen(path);
    bool present = widePath && GetFileAttributesW(widePath) != INVALID_FILE_ATTRIBUTES;
    std::free(widePath);
    return present;
}

FILE* fileCreate(const char* path) {
    wchar_t* widePath = widen(path);
    if (!widePath) return nullptr;
    // CREATE_NEW insists on an absent name, so an old file that cannot be deleted makes the call
    // return null instead of being written into.
    DeleteFileW(widePath);
    HANDLE handle = CreateFileW(widePath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::free(widePath);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    // Binary, so the file has the same bytes as on every other system.
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    // Until the descriptor exists the handle must be closed directly; from then on the descriptor
    // owns it, and closing both would close it twice.
    if (descriptor < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    FILE* stream = _fdopen(descriptor, "wb");
    if (!stream) _close(descriptor);
    return stream;
}

// Made only when nothing stands at path; opened without sharing, so that no other process deletes it
// while it is written.
static FILE* createExclusive(const char* path) {
    wchar_t* widePath = widen(path);
    if (!widePath) return nullptr;
    HANDLE handle = CreateFileW(widePath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::free(widePath);
    if (handle == INVALID_HANDLE_VALUE) {
        // The numbered loops try their next name only on EEXIST, so this translation decides
        // whether they go on or stop.
        errno = GetLastError() == ERROR_FILE_EXISTS ? EEXIST : EACCES;
        return nullptr;
    }
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    FILE* stream = _fdopen(descriptor, "wb");
    if (!stream) _close(descriptor);
    return stream;
}

// A file another process still writes is open without sharing, and so cannot be deleted.
static void removeIfAbandoned(const char* path) {
    fileRemove(path);
}

bool fileInUse(const char* path) {
    wchar_t* widePath = widen(path);
    if (!widePath) return false;
    // Asks for access without sharing, which Windows refuses while another handle has the file
    // open for reading or writing; other failures, such as a missing file, count as not in use.
    HANDLE handle = CreateFileW(widePath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::free(widePath);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}

// A file opened without sharing is the lock: a second process cannot open it until the first closes it.
LockOutcome fileLock(const char* path, intptr_t* held) {
    wchar_t* widePath = widen(path);
    if (!widePath) return LockAbsent;
    LockOutcome outcome = LockAbsent;
    // 101 tries with a pause of 10 ms after each busy one wait about one second before LockBusy is
    // given.
    for (int tries = 0; tries <= 100; tries++) {
        HANDLE handle = CreateFileW(widePath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            *held = reinterpret_cast<intptr_t>(handle);
            outcome = LockTaken;
            break;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION) break;
        outcome = LockBusy;
        Sleep(10);
    }
    std::free(widePath);
    return outcome;
}

void fileUnlock(intptr_t held) {
    CloseHandle(reinterpret_cast<HANDLE>(held));
}

bool fileMakeFolder(const char* path) {
    wchar_t* widePath = widen(path);
    bool made = widePath && _wmkdir(widePath) == 0;
    std::free(widePath);
    return made;
}

void fileRemoveFolder(const char* path) {
    wchar_t* widePath = widen(path);
    if (widePath) _wrmdir(widePath);
    std::free(widePath);
}

#else

// The check that the Windows conversion makes: stray continuation bytes, overlong forms, surrogates and
// values past U+10FFFF are refused, never replaced. glibc's decoder is strict in exactly this way.
static bool validUtf8(const char* text) {
    iconv_t decoder = iconv_open("UTF-16LE", "UTF-8");
    if (decoder == reinterpret_cast<iconv_t>(-1)) return false;
    char* in = const_cast<char*>(text);
    size_t inLeft = std::strlen(text);
    bool valid = true;
    // The output is thrown away; only the verdict counts. A full buffer (E2BIG) just starts
    // another pass: 300 ASCII letters become 600 bytes and take three passes, of 256, 256 and 88
    // bytes. A sequence cut off at the end of the text gives a different error and makes it
    // invalid.
    while (valid && inLeft > 0) {
        char out[256];
        char* outCursor = out;
        size_t outLeft = sizeof out;
        if (iconv(decoder, &in, &inLeft, &outCursor, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG)
            valid = false;
    }
    iconv_close(decoder);
    return valid;
}

static bool usable(const char* path) {
    return path && validUtf8(path);
}

// A rename is only durable once the folder that holds the name is on the disk.
static bool syncFolderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    char* folder = slash ? filePath(nullptr, path) : filePath(nullptr, ".");
    if (!folder) return false;
    // Cuts the copy at the last slash but keeps a leading one: "/a" gives "/", "x/y" gives "x". A
    // path with no slash was already replaced by ".".
    if (slash) folder[slash == path ? 1 : slash - path] = '\0';
    int descriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::free(folder);
    if (descriptor < 0) return false;
    bool synced = fsync(descriptor) == 0;
    // close stands first so that it runs even when the sync failed.
    return close(descriptor) == 0 && synced;
}

static FILE* openStream(const char* path, const char* mode) {
    return usable(path) && usable(mode) ? std::fopen(path, mode) : nullptr;
}

// Opened without waiting (a FIFO with no writer would block an ordinary open for ever) and looked
// at through the descriptor, so what is checked is what is read.
static int openRegular(const char* path, bool, int64_t mostBytes, FileFailure* failure) {
    int descriptor = usable(path) ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (descriptor < 0) {
        *failure = !path ? FileMissing : !usable(path) ? FileBadName : errno == ENOENT || errno == ENOTDIR ? FileMissing : FileUnreadable;
        return -1;
    }
    struct stat info;
    int flags = -1;
    *failure = FileOpened;
    // The first test that fails names the failure. Non-blocking mode served only the open, so the
    // last step clears it, keeping the other flags, for a file that passed the rest.
    if (fstat(descriptor, &info) != 0) *failure = FileUnreadable;
    else if (!S_ISREG(info.st_mode)) *failure = FileNotRegular;
    else if (info.st_size > mostBytes) *failure = FileTooLarge;
    else if ((flags = fcntl(descriptor, F_GETFL)) < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        *failure = FileUnreadable;
    if (*failure == FileOpened) return descriptor;
    close(descriptor);
    return -1;
}

static FILE* streamOf(int descriptor, const char* mode) {
    return fdopen(descriptor, mode);
}

static void closeDescriptor(int descriptor) {
    close(descriptor);
}

// False can also mean that the rename took place but the folder's sync failed, so a caller must
// not conclude that the old target still stands.
bool fileReplace(const char* from, const char* to) {
    if (!usable(from) || !usable(to) || std::rename(from, to) != 0) return false;
    if (!syncFolderOf(to)) return false;
#ifdef __EMSCRIPTEN__
    // In a page the disk is the browser's storage, which sees the folder only when it is copied.
    keepInBrowser();
#endif
    return true;
}

void fileRemove(const char* path) {
    if (usable(path)) std::remove(path);
}

static bool syncStream(FILE* stream) {
    return fsync(fileno(stream)) == 0;
}

bool fileNameUsable(const char* path) {
    return usable(path);
}

// lstat does not follow a symbolic link, so a link counts as present even when what it points to
// is gone.
bool filePresent(const char* path) {
    struct stat info;
    return usable(path) && lstat(path, &info) == 0;
}

FILE* fileCreate(const char* path) {
    if (!usable(path)) return nullptr;
    if (unlink(path) != 0 && errno != ENOENT) return nullptr;
    // O_EXCL refuses a name that came back since the unlink, so the stream writes to a file made
    // here.
    int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    FILE* stream = fdopen(descriptor, "w");
    if (!stream) close(descriptor);
    return stream;
}

// Made only when nothing stands at path, and locked while it is written, so that a start-up that cleans
// up can tell a living writer's file from one left by a process that died.
static FILE* createExclusive(const char* path) {
    if (!usable(path)) {
        // Set by hand because no file call was made; being other than EEXIST, it ends the numbered
        // loops.
        errno = EILSEQ;
        return nullptr;
    }
    int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    // The lock belongs to the open file and lasts until the stream is closed, which fileCommit
    // does after the writing.
    FILE* stream = flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? fdopen(descriptor, "w") : nullptr;
    if (stream) return stream;
    int reason = errno;
    unlink(path);
    close(descriptor);
    errno = reason;
    return nullptr;
}

// Tries the writer's own lock through a separate open; a lock gained in the test ends with the
// close. A file that is absent or cannot be opened counts as not in use.
bool fileInUse(const char* path) {
    if (!usable(path)) return false;
    int descriptor = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return held;
}

static void removeIfAbandoned(const char* path) {
    if (!usable(path)) return;
    int descriptor = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    // A living writer from createExclusive holds this lock, so gaining it shows that none does;
    // the name goes before the close gives the lock up.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(path);
    close(descriptor);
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
        // Another holder or a signal is worth a new try; other errors end the wait as LockAbsent.
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        usleep(10000);
    }
    bool busy = errno == EWOULDBLOCK || errno == EINTR;
    close(descriptor);
    return busy ? LockBusy : LockAbsent;
}

// Closing the descriptor gives up the lock; the file itself stays for the next fileLock.
void fileUnlock(intptr_t held) {
    close(static_cast<int>(held));
}

bool fileMakeFolder(const char* path) {
    return usable(path) && mkdir(path, 0700) == 0;
}

void fileRemoveFolder(const char* path) {
    if (usable(path)) rmdir(path);
}

#endif

const char* fileFailureText(FileFailure failure) {
    switch (failure) {
    case FileOpened: return "opened";
    case FileMissing: return "missing";
    case FileUnreadable: return "unreadable";
    case FileNotRegular: return "not a regular file";
    case FileTooLarge: return "too large";
    case FileBadName: return "named in bytes that are not UTF-8";
    }
    return "unreadable";
}

// Accepts just "r" and "rb"; another mode gives FileUnreadable without the path being looked at.
// failure may be null.
FILE* fileOpenRegular(const char* path, const char* mode, int64_t mostBytes, FileFailure* failure) {
    FileFailure why = FileUnreadable;
    bool reading = mode && (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0);
    int descriptor = reading ? openRegular(path, mode[1] == 'b', mostBytes, &why) : -1;
    FILE* stream = descriptor >= 0 ? streamOf(descriptor, mode) : nullptr;
    // When no stream could be made, the descriptor still belongs to this function and openRegular
    // has already set why to FileOpened, so both are put right here.
    if (descriptor >= 0 && !stream) {
        closeDescriptor(descriptor);
        why = FileUnreadable;
    }
    if (failure) *failure = why;
    return stream;
}

// mostBytes bounds the compressed file, not what it inflates to. On success the stream owns the
// descriptor, and gzclose closes it.
gzFile fileOpenGzip(const char* path, int64_t mostBytes, FileFailure* failure) {
    FileFailure why = FileUnreadable;
    int descriptor = openRegular(path, true, mostBytes, &why);
    gzFile stream = descriptor >= 0 ? gzdopen(descriptor, "rb") : nullptr;
    if (descriptor >= 0 && !stream) {
        closeDescriptor(descriptor);
        why = FileUnreadable;
    }
    if (failure) *failure = why;
    return stream;
}

FILE* fileOpen(const char* path, const char* mode) {
    // Plain reading gets the regular-file check with no real size limit; "r+", writing, appending
    // and a null mode go to openStream, which refuses the null.
    if (mode && mode[0] == 'r' && !std::strchr(mode, '+')) return fileOpenRegular(path, mode, INT64_MAX);
    return openStream(path, mode);
}

bool fileCommit(FILE* stream) {
    if (!stream) return false;
    // The flush must come before the sync, which sees only what has left the C library's buffer;
    // ferror catches a write that failed earlier. The stream is closed below whatever the result.
    bool written = std::fflush(stream) == 0 && !std::ferror(stream) && syncStream(stream);
    return std::fclose(stream) == 0 && written;
}

// target is untouched until the finished temporary is moved onto it, so a failed write leaves the
// old content. Both must lie on one file system, because a rename does not cross between them.
bool fileWriteWhole(const char* temporary, const char* target, bool (*write)(FILE*, const void*), const void* data) {
    errno = 0;
    FILE* file = fileCreate(temporary);
    bool saved = false;
    if (file) {
        bool written = write(file, data);
        // The commit runs before written is looked at, since the stream must be closed even after
        // a failed write.
        saved = fileCommit(file) && written && fileReplace(temporary, target);
    }
    // Kept so that the caller sees the errno of the failure, not of the cleanup.
    int reason = errno;
    if (file && !saved) fileRemove(temporary);
    errno = reason;
    return saved;
}

// The temporaries of fileWriteWholeOwn: "<stem>-1.new" to "<stem>-64.new", more than the copies of the
// game one player runs at once.
enum { OwnTemporaries = FileNumbered };

// Number 0 is left out: stem "save" and suffix ".new" give "save.new" for 0 and "save-3.new" for
// 3. The name must fit in 95 characters; a longer one is cut.
char* fileNumberedPath(const char* folder, const char* stem, const char* suffix, int number) {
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
        FILE* file = path ? createExclusive(path) : nullptr;
        if (file) {
            *made = path;
            return file;
        }
        std::free(path);
        // Only a taken name is worth another number; a missing folder, say, would fail for all of
        // them.
        if (errno != EEXIST) break;
    }
    return nullptr;
}

// Takes the first free number, so copies saving at the same time write to separate temporaries,
// and the last to replace target wins. When all numbers are taken it fails with errno EEXIST.
bool fileWriteWholeOwn(const char* folder, const char* stem, const char* target, bool (*write)(FILE*, const void*),
                       const void* data) {
    errno = 0;
    FILE* file = nullptr;
    char* temporary = nullptr;
    for (int number = 1; number <= OwnTemporaries && !file; number++) {
        // Drops the name that was taken before making the next; the last one is kept for the move
        // and the cleanup.
        std::free(temporary);
        temporary = temporaryName(folder, stem, number);
        file = temporary ? createExclusive(temporary) : nullptr;
        if (!file && errno != EEXIST) break;
    }
    bool saved = false;
    if (file) {
        bool written = write(file, data);
        saved = fileCommit(file) && written && fileReplace(temporary, target);
    }
    int reason = errno;
    if (file && !saved) fileRemove(temporary);
    std::free(temporary);
    errno = reason;
    return saved;
}

void fileRemoveLeftovers(const char* folder, const char* stem) {
    // Starts at 0 to include the unnumbered "<stem>.new", which fileWriteWholeOwn itself never
    // makes.
    for (int number = 0; number <= OwnTemporaries; number++) {
        char* temporary = temporaryName(folder, stem, number);
        if (temporary && filePresent(temporary)) removeIfAbandoned(temporary);
        std::free(temporary);
    }
}
