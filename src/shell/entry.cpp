// The program's entry: start-up, the interactive loop and shutdown.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "assets/textures.h"
#include "audio/device.h"
#include "core/state.h"
#include "frontend/draw.h"
#include "frontend/event.h"
#include "frontend/fullscreen.h"
#include "frontend/gamepad.h"
#include "frontend/menu.h"
#include "persist/settings.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/icon.h"
#include "shell/locate.h"
#include "shell/options.h"
#include "shell/pacing.h"
#include "shell/packs.h"
#include "shell/renderer.h"
#include "shell/smoke.h"
#include "shell/tick.h"
#include "shell/usage.h"
#include "text/language.h"

static bool openWindow(const Options* options) {
    int display = SDL_GetNumVideoDisplays() >= 2 ? 1 : 0;
    int scale;
    if (options->smoke) {
        scale = options->capturePrefix ? 2 : 1;
    } else {
        SDL_Rect usable;
        bool known = SDL_GetDisplayUsableBounds(display, &usable) == 0;
        scale = windowScale(known, usable.w, usable.h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options->smoke ? SDL_WINDOW_HIDDEN : 0);
    a.window = SDL_CreateWindow("Void Magpie", SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                SDL_WINDOWPOS_CENTERED_DISPLAY(display), ScreenWidth * scale, ScreenHeight * scale, flags);
    if (!a.window) return false;
    SDL_SetWindowMinimumSize(a.window, ScreenWidth, ScreenHeight);
    return true;
}

static bool openRenderer(const Options* options) {
    a.renderer = createRenderer(a.window, options->smoke);
    if (!a.renderer) return false;
    SDL_RenderSetLogicalSize(a.renderer, ScreenWidth, ScreenHeight);
    return true;
}

// A device that cannot be opened leaves the game silent, without a message.
static void openAudio() {
    a.audioDevice = openAudioDevice(&a.audio);
}

static void enterTitle() {
    changeScene(SceneTitle);
    SDL_StopTextInput();
}

static bool startUp(const Options* options) {
    if (!openWindow(options) || !openRenderer(options) || !loadPacks()) return false;
    setWindowIcon();
    if (!options->smoke) {
        a.prefPath = SDL_GetPrefPath("Void Magpie", "Void Magpie");
        if (!a.prefPath) std::fprintf(stderr, "Preferences and scores will not be saved: %s\n", SDL_GetError());
        // Controllers and full screen belong to play by a person; the hidden smoke run has neither.
        char* base = SDL_GetBasePath();
        startPads(openPackFile(base, "gamecontrollerdb.txt"));
        SDL_free(base);
        if (options->fullscreen) setFullscreen(true);
    }
    loadSettings();
    a.activeLanguage = languageInUse(a.settings.language);
    if (!options->mute) openAudio();
    enterTitle();
    return true;
}

static int runLoop() {
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double accumulated = 0.0;
    while (!a.quitRequested) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) event(&e);
        Uint64 now = SDL_GetPerformanceCounter();
        int ticks = takeTicks(&accumulated, static_cast<double>(now - last) / frequency);
        if (ticks == 0) {
            SDL_Delay(1);
        } else {
            for (int i = 0; i < ticks; i++) tick();
            followCursor();
            if (a.settings.grayscale) makeGrayTwins();
            draw();
        }
        last = now;
    }
    save();
    return 0;
}

static void shutDown() {
    stopReadingPacks();
    if (a.audioDevice) SDL_CloseAudioDevice(a.audioDevice);
    SDL_free(a.prefPath);
    SDL_Texture* owned[] = {a.pictures[0][0], a.pictures[0][1], a.pictures[1][0],
                            a.pictures[1][1], a.backdrop[0],    a.backdrop[1]};
    for (SDL_Texture* texture : owned)
        if (texture) SDL_DestroyTexture(texture);
    closePads();
    if (a.renderer) SDL_DestroyRenderer(a.renderer);
    if (a.window) SDL_DestroyWindow(a.window);
    SDL_Quit();
}

int SDL_main(int argc, char* argv[]) {
    Options options = parseOptions(argc, argv);
    if (options.help || options.version) {
        if (options.help) printUsage();
        else printVersion();
        return 0;
    }
    warnUnknownOptions(argc, argv);
    capturePrefix = options.capturePrefix;
    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "1");
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    startGlProbe(options.smoke);
    startReadingPacks(options.classicArt);
    Uint32 flags = SDL_INIT_TIMER | SDL_INIT_VIDEO | (options.mute ? 0 : SDL_INIT_AUDIO);
    if (SDL_Init(flags) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        stopReadingPacks();
        return 1;
    }
    // Without this the game would run unseen until killed.
    if (!options.smoke && displayMissing(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        std::fputs("No display found: Void Magpie needs a graphical session (X11 or Wayland).\n", stderr);
        stopReadingPacks();
        SDL_Quit();
        return 1;
    }
    int status = 1;
    if (startUp(&options)) status = options.smoke ? runSmoke(&options) : runLoop();
    else if (a.quitRequested) status = 0; // asked to quit while the packs were read
    shutDown();
    return status;
}
