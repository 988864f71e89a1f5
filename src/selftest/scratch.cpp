/*
 * Creates a numbered folder for a test's files and later removes it with the files the test is
 * known to leave. The path returned already ends in a separator, so file names can be appended
 * directly, and it belongs to the caller until removeScratchFolder frees it.
 */
#include "selftest/scratch.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/file.h"

// An empty path counts as ending in a separator; adding "/" to it would turn a relative folder
// into one at the root.
static bool endsInSeparator(const char* path) {
    size_t length = std::strlen(path);
    return length == 0 || path[length - 1] == '/' || path[length - 1] == '\\';
}

char* makeScratchFolder(const char* parent) {
    const char* separator = endsInSeparator(parent) ? "" : "/";
    // A folder left by a run that was killed is not reused: the next free number is taken.
    for (int n = 1; n <= 99; n++) {
        char name[40];
        std::snprintf(name, sizeof name, "%svoid-magpie-prefs-test-%d", separator, n);
        char* folder = filePath(parent, name);
        errno = folder ? 0 : ENOMEM;
        bool made = folder && fileMakeFolder(folder);
        char* withSeparator = made ? filePath(folder, "/") : nullptr;
        // Without a path to return, the caller could never remove the new folder, so it is removed
        // here.
        if (made && !withSeparator) fileRemoveFolder(folder);
        std::free(folder);
        if (withSeparator) return withSeparator;
        // Only a name already taken is worth another number; any other error ends the search and
        // is reported below.
        if (errno != EEXIST) break;
    }
    std::fprintf(stderr, "Cannot use the preferences test folder %s (%s).\n", parent,
                 std::strerror(errno ? errno : ENOMEM));
    return nullptr;
}

void removeScratchFolder(char* folder) {
    if (!folder) return;
    for (const char* name : {"arcade.txt", "arcade.new", "arcade.lock"}) {
        char* path = filePath(folder, name);
        fileRemove(path);
        std::free(path);
    }
    fileRemoveFolder(folder);
    std::free(folder);
}
