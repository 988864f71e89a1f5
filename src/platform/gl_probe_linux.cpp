// On Linux the accelerated renderer may be OpenGL on one of Mesa's software rasterisers, which is
// slower than SDL's own software renderer: a child process finds out before the window is made.
#include "platform/gl_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/state.h"

static bool playerChoseDriver() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen && *chosen;
}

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
    // The renderer the game would make first.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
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
        a.probes.glChild = -1;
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
    a.probes.glChild = child;
    a.probes.glAnswer = ends[0];
}

// Waits a few seconds at most: a driver that hangs there gets no say.
bool glProbeFoundSoftware() {
    if (a.probes.glChild <= 0) {
        bool known = a.probes.glChild < 0;
        a.probes.glChild = 0;
        return known;
    }
    pollfd ready = {a.probes.glAnswer, POLLIN, 0};
    char answer = '0';
    if (poll(&ready, 1, 5000) == 1 && read(a.probes.glAnswer, &answer, 1) != 1) answer = '0';
    close(a.probes.glAnswer);
    kill(a.probes.glChild, SIGKILL);
    waitpid(a.probes.glChild, nullptr, 0);
    a.probes.glChild = a.probes.glAnswer = 0;
    return answer == '1';
}
