// File access by UTF-8 path, the same on every system: file_posix.cpp and file_windows.cpp differ.
#pragma once
#include <cstdint>
#include <cstdio>
#include <zlib.h>

// Why a file could not be opened for reading.
enum FileFailure : int32_t {
    FileOpened,
    FileMissing,    // nothing of that name
    FileUnreadable, // there, but the system would not open it (permissions, for one)
    FileNotRegular, // a folder, FIFO, device or socket: refused before any read, so never waited on
    FileTooLarge,   // more bytes than its reader allows
    FileBadName,    // a name that is not UTF-8, which every platform's file access refuses alike
};

// folder + name in a new heap string (release with free); folder may be absent.
char* filePath(const char* folder, const char* name);
// A few words for a message line: "missing", "unreadable", "not a regular file", "too large", "named
// in bytes that are not UTF-8".
const char* fileFailureText(FileFailure failure);
// Opens a regular file of at most mostBytes for reading with mode "r" or "rb", never waiting on it:
// anything else is refused before its first byte is read. None on failure, with why in failure (when given).
FILE* fileOpenRegular(const char* path, const char* mode, int64_t mostBytes, FileFailure* failure = nullptr);
// fileOpenRegular for a gzip file; mostBytes bounds its compressed size.
gzFile fileOpenGzip(const char* path, int64_t mostBytes, FileFailure* failure = nullptr);
// Opens a file with a standard mode; none when the path is absent, not UTF-8 or cannot be opened.
// A reading mode opens only a regular file, of any size, as fileOpenRegular does.
FILE* fileOpen(const char* path, const char* mode);
// Moves from over to in one step, so a reader sees the old or the new file, never a partial one;
// true only once the move has reached the disk.
bool fileReplace(const char* from, const char* to);
// Deletes a file; silently nothing on failure.
void fileRemove(const char* path);
// Flushes a written stream, waits until its data is on the disk and closes it (in every case).
// False when any write before it, the flush, the sync or the close failed.
bool fileCommit(FILE* stream);
// The path is UTF-8, as every function here needs.
bool fileNameUsable(const char* path);
// Something (a file, a folder, a link, even one to nothing) stands at path.
bool filePresent(const char* path);
// Creates a new, empty file for writing, first removing whatever file or link stands at path, so the
// data never goes through a link left there; none on failure, with errno set.
FILE* fileCreate(const char* path);
// Writes target so that a crash leaves the old file or the new one, never a part: write fills a fresh
// temporary file, which reaches the disk before it replaces target in one step. On failure the
// temporary goes and the result is false, with errno the first error's number (0 when none was set).
bool fileWriteWhole(const char* temporary, const char* target, bool (*write)(FILE*, const void*), const void* data);
// fileWriteWhole for a file written without the folder's lock, so that several processes may write at
// once: the temporary is the first free "<stem>-<n>.new" in folder, made afresh and never one that
// another process is writing. On failure errno is the first error's number.
bool fileWriteWholeOwn(const char* folder, const char* stem, const char* target, bool (*write)(FILE*, const void*),
                       const void* data);
// Creates the first free "<stem>-<n><suffix>" in folder (n from 1), never one that stands there, for
// writing; it counts as in use until closed (see fileInUse). The path made goes to *made (free it).
// None when all are taken or on failure, with errno set.
FILE* fileCreateNumbered(const char* folder, const char* stem, const char* suffix, char** made);
// Writes a new "<stem>-<n><suffix>" in folder with write (see fileCreateNumbered) and takes it to the
// disk; the path made (free it), or none on any failure, when nothing is left behind.
char* fileWriteNumbered(const char* folder, const char* stem, const char* suffix, bool (*write)(FILE*, const void*),
                        const void* data);
// The path of "<stem>-<number><suffix>" in folder (free it).
char* fileNumberedPath(const char* folder, const char* stem, const char* suffix, int number);
// Another process still writes the file made by fileCreateNumbered or fileWriteWholeOwn.
bool fileInUse(const char* path);
enum { FileNumbered = 64 }; // the numbers fileCreateNumbered tries
// Deletes the temporaries of fileWriteWholeOwn left in folder by a process that died while writing,
// leaving those that a living process still writes, and the temporary of that name without a number;
// never a folder.
void fileRemoveLeftovers(const char* folder, const char* stem);
enum LockOutcome {
    LockTaken,  // this process holds the lock
    LockBusy,   // another process held it for a whole second
    LockAbsent, // the lock file cannot be made or opened: nothing to wait for
};
// Takes the exclusive lock of the lock file at path, made when missing, waiting up to a second while
// another process holds it; on LockTaken *held is what fileUnlock needs.
LockOutcome fileLock(const char* path, intptr_t* held);
void fileUnlock(intptr_t held);
// Makes a new folder; false when it cannot, or something already stands there, with errno set.
bool fileMakeFolder(const char* path);
// Deletes an empty folder; silently nothing on failure.
void fileRemoveFolder(const char* path);
// A character that ends a folder's name in a path: '/' everywhere, and '\' as well on Windows.
bool fileSeparator(char c);
