// File access on Windows: every UTF-8 path becomes UTF-16 for the wide-character calls.
#include <direct.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/file.h"
#include "platform/file_system.h"

// UTF-8 to UTF-16 in a new heap buffer; none when absent, malformed or out of memory.
static wchar_t* widen(const char* text) {
    if (!text) return nullptr;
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

FILE* systemOpenStream(const char* path, const char* mode) {
    wchar_t* widePath = widen(path);
    wchar_t* wideMode = widen(mode);
    FILE* stream = widePath && wideMode ? _wfopen(widePath, wideMode) : nullptr;
    std::free(widePath);
    std::free(wideMode);
    return stream;
}

// There are no FIFOs to wait on here, but a name may still be a folder or a device such as NUL.
int systemOpenRegular(const char* path, bool binary, int64_t mostBytes, FileFailure* failure) {
    wchar_t* widePath = widen(path);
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

FILE* systemStreamOf(int descriptor, const char* mode) {
    return _fdopen(descriptor, mode);
}

void systemClose(int descriptor) {
    _close(descriptor);
}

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

bool systemSync(FILE* stream) {
    return _commit(_fileno(stream)) == 0;
}

bool fileNameUsable(const char* path) {
    wchar_t* widePath = widen(path);
    std::free(widePath);
    return widePath != nullptr;
}

// Made only when nothing stands at path; opened without sharing, so that no other process deletes it
// while it is written.
FILE* systemCreateExclusive(const char* path) {
    wchar_t* widePath = widen(path);
    if (!widePath) return nullptr;
    HANDLE handle = CreateFileW(widePath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::free(widePath);
    if (handle == INVALID_HANDLE_VALUE) {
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
void systemRemoveIfAbandoned(const char* path) {
    fileRemove(path);
}

bool fileInUse(const char* path) {
    wchar_t* widePath = widen(path);
    if (!widePath) return false;
    HANDLE handle = CreateFileW(widePath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::free(widePath);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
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
    DeleteFileW(widePath);
    HANDLE handle = CreateFileW(widePath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::free(widePath);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    // Binary, so the file has the same bytes as on every other system.
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    FILE* stream = _fdopen(descriptor, "wb");
    if (!stream) _close(descriptor);
    return stream;
}

// A file opened without sharing is the lock: a second process cannot open it until the first closes it.
LockOutcome fileLock(const char* path, intptr_t* held) {
    wchar_t* widePath = widen(path);
    if (!widePath) return LockAbsent;
    LockOutcome outcome = LockAbsent;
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

bool fileSeparator(char c) {
    return c == '/' || c == '\\';
}
