#include "shell/icon.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "core/state.h"
#include "shell/locate.h"

// A 64 x 64 BMP with alpha is 16 KiB; anything far bigger is not the icon.
constexpr int64_t MostIconBytes = 1 << 20;

// The whole file in a new heap buffer (release with free); none when it cannot be read.
static void* readWhole(FILE* file, size_t* size) {
    void* bytes = nullptr;
    long length = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    if (length > 0 && length <= MostIconBytes && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes = std::malloc(static_cast<size_t>(length));
        if (bytes && std::fread(bytes, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
            std::free(bytes);
            bytes = nullptr;
        }
    }
    std::fclose(file);
    *size = bytes ? static_cast<size_t>(length) : 0;
    return bytes;
}

void setWindowIcon() {
    char* base = SDL_GetBasePath();
    FILE* file = openOptionalFile(base, "void-magpie-icon.bmp", MostIconBytes, "The window icon");
    SDL_free(base);
    if (!file) return;
    size_t size = 0;
    void* bytes = readWhole(file, &size);
    if (!bytes) return;
    SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1);
    if (icon) {
        SDL_SetWindowIcon(a.window, icon);
        SDL_FreeSurface(icon);
    }
    std::free(bytes);
}
