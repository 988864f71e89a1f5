// The game on Windows is a windowed program, so Explorer opens no console for it, and one started
// from a console would otherwise print nowhere. Before anything prints, it borrows the console of
// whatever started it, for the streams not already sent to a file or a pipe.
#include <io.h>
#include <windows.h>

#include <cstdio>

static bool streamMissing(FILE* stream) {
    int descriptor = _fileno(stream);
    return descriptor < 0 || _get_osfhandle(descriptor) < 0;
}

static bool attachParentConsole() {
    bool out = streamMissing(stdout), err = streamMissing(stderr);
    if (!(out || err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
    return true;
}

// Runs before SDL's WinMain, so no code of the game needs to know.
[[maybe_unused]] static const bool consoleAttached = attachParentConsole();
