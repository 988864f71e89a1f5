#include "shell/renderer.h"

#include <SDL_opengl.h>

#include <cstring>

#ifdef __linux__
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/state.h"

bool softwareGl(const char* glRenderer) {
    if (!glRenderer) return false;
    static const char* const rasterisers[] = {"llvmpipe", "softpipe", "swrast"};
    for (const char* name : rasterisers)
        if (std::strstr(glRenderer, name)) return true;
    return false;
}

[[maybe_unused]] static bool playerChoseDriver() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen && *chosen;
}

static SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

// SDL would otherwise hand the software renderer's pixels to the screen through an OpenGL
// texture, which on a software rasteriser costs as much again; "0" lets the window system take
// them directly. A player's own setting of the same hint in the environment still wins.
static SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

#ifdef __linux__
// The GL_RENDERER string of a just-made OpenGL renderer, whose context is still the current one;
// none for any other kind of renderer.
static const char* glRendererName(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
    if (!SDL_GL_GetCurrentContext() || SDL_GL_GetCurrentWindow() != window) return nullptr;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    GetString getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
}

// The child's whole life: '1' when the accelerated renderer is OpenGL on a software rasteriser.
static char probeAnswer() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return '0';
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? acceleratedRenderer(window) : nullptr;
    return renderer && softwareGl(glRendererName(renderer, window)) ? '1' : '0';
}

// Direct rendering goes through a GPU's device node; without any, OpenGL can only be one of
// Mesa's software rasterisers, and asking would only cost time before the first frame.
static bool gpuNodes() {
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidia0", F_OK) == 0;
}

// A child, so that the software rasteriser's libraries (about 67 MB once loaded) never enter the
// game's own memory when the answer is to do without them.
void startGlProbe(bool smoke) {
    if (smoke || playerChoseDriver()) return;
    if (!gpuNodes()) {
        a.glProbe[0] = -1;
        return;
    }
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        char answer = probeAnswer();
        ssize_t written = write(ends[1], &answer, 1);
        _exit(written == 1 ? 0 : 1); // no exit handlers: the child owns nothing of the game's
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return;
    }
    a.glProbe[0] = child;
    a.glProbe[1] = ends[0];
}

// Waits a few seconds at most: a driver that hangs there gets no say.
static bool probeFoundSoftwareGl() {
    if (a.glProbe[0] <= 0) {
        bool known = a.glProbe[0] < 0;
        a.glProbe[0] = 0;
        return known;
    }
    pollfd ready = {a.glProbe[1], POLLIN, 0};
    char answer = '0';
    if (poll(&ready, 1, 5000) == 1 && read(a.glProbe[1], &answer, 1) != 1) answer = '0';
    close(a.glProbe[1]);
    kill(a.glProbe[0], SIGKILL);
    waitpid(a.glProbe[0], nullptr, 0);
    a.glProbe[0] = a.glProbe[1] = 0;
    return answer == '1';
}
#else
// Elsewhere the default renderers (Direct3D, Metal) have no software twin to avoid.
void startGlProbe(bool) {}

static bool probeFoundSoftwareGl() { return false; }
#endif

SDL_Renderer* createRenderer(SDL_Window* window, bool smoke) {
    bool software = probeFoundSoftwareGl();
    if (smoke || software) return softwareRenderer(window);
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && SDL_strcasecmp(chosen, "software") == 0) return softwareRenderer(window);
    SDL_Renderer* renderer = acceleratedRenderer(window);
    return renderer ? renderer : softwareRenderer(window);
}
