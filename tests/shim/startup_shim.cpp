// Preloaded into the real game to make start-up go wrong on purpose, as the environment asks:
//   MAGPIE_SHIM_TEXTURES=n   the n-th texture the game makes, and every one after, cannot be made
//   MAGPIE_SHIM_LOCK=1       no texture can be locked
//   MAGPIE_SHIM_READ_DELAY=n every read of the remastered pack first waits n milliseconds
//   MAGPIE_SHIM_RENDERER=path  a file made once the renderer exists (SDL's signal handling is then on)
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>

namespace {

long setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::atomic<long> texturesMade{0};

} // namespace

extern "C" SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    long failFrom = setting("MAGPIE_SHIM_TEXTURES");
    if (failFrom > 0 && ++texturesMade >= failFrom) {
        SDL_SetError("texture refused on purpose");
        return nullptr;
    }
    return real<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture")(renderer, format, access, w, h);
}

extern "C" int SDL_LockTexture(SDL_Texture* texture, const SDL_Rect* rect, void** pixels, int* pitch) {
    if (setting("MAGPIE_SHIM_LOCK")) return SDL_SetError("lock refused on purpose");
    return real<int (*)(SDL_Texture*, const SDL_Rect*, void**, int*)>("SDL_LockTexture")(texture, rect, pixels, pitch);
}

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    SDL_Renderer* renderer = real<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer")(window, index, flags);
    const char* marker = std::getenv("MAGPIE_SHIM_RENDERER");
    if (renderer && marker) close(open(marker, O_WRONLY | O_CREAT, 0644));
    return renderer;
}

extern "C" int gzread(gzFile file, voidp buffer, unsigned length) {
    long delay = setting("MAGPIE_SHIM_READ_DELAY");
    if (delay > 0) usleep(static_cast<useconds_t>(delay) * 1000);
    return real<int (*)(gzFile, voidp, unsigned)>("gzread")(file, buffer, length);
}
