// The program's entry: start-up, the interactive loop and shutdown.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/file.h"
#include "core/state.h"
#include "core/version.h"
#include "frontend/controller_db.h"
#include "frontend/controls.h"
#include "frontend/fullscreen.h"
#include "frontend/gamepad.h"
#include "frontend/scene_change.h"
#include "frontend/options_screen.h"
#include "frontend/runs.h"
#include "frontend/watch.h"
#include "game/scene.h"
#include "online/online.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "platform/gl_probe.h"
#include "platform/loop.h"
#include "replay/replay_format.h"
#include "replay/replay_store.h"
#include "replay/verify.h"
#include "shell/display.h"
#include "shell/icon.h"
#include "shell/locate.h"
#include "shell/options.h"
#include "shell/pacing.h"
#include "shell/packs.h"
#include "shell/renderer.h"
#include "shell/smoke.h"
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

static void enterTitle() {
    changeScene(SceneTitle);
    SDL_StopTextInput();
}

// The demo run the attract mode falls back on, found where the packs are; the game does without.
static void findDemo() {
    char* base = SDL_GetBasePath();
    PackLookup found = {};
    FILE* demo = openPackFile(base, "demo.vmr", ReplayMostFileBytes, &found);
    if (demo) {
        std::fclose(demo);
        a.replays.demoPath = found.path;
    } else {
        std::free(found.path);
    }
    SDL_free(base);
}

// The preference folder and the files saved in it need nothing from the packs, so they are read
// while the packs still are; a quit during the start-up then saves and warns as any other quit does.
static void readSaves(const Options* options) {
    if (!options->smoke) {
        a.prefPath = SDL_GetPrefPath("Void Magpie", "Void Magpie");
        if (!a.prefPath) std::fprintf(stderr, "Preferences and scores will not be saved: %s\n", SDL_GetError());
        if (a.prefPath && !fileNameUsable(a.prefPath)) {
            std::fprintf(stderr, "Preferences and scores will not be saved: the preference folder %s is named in bytes "
                         "that are not UTF-8\n", a.prefPath);
            SDL_free(a.prefPath);
            a.prefPath = nullptr;
        }
    }
    loadSettings();
    loadOptions();
    // The two files are written apart, so a key may have gone to two actions between them.
    settleControls();
    removeReplayLeftovers(a.prefPath);
    if (options->scoreServer && !setScoreServer(options->scoreServer))
        std::fprintf(stderr, "--score-server %s is not an address the options can keep: it is not used\n",
                     options->scoreServer);
    if (!options->smoke) startOnline();
}

static bool startUp(const Options* options) {
    if (!openWindow(options) || !openRenderer(options)) return false;
    readSaves(options);
    if (!loadPacks()) return false;
    setWindowIcon();
    if (!options->smoke) {
        // Controllers and full screen belong to play by a person; the hidden smoke run has neither.
        char* base = SDL_GetBasePath();
        startPads(openOptionalFile(base, "gamecontrollerdb.txt", MostMappingBytes, "The controller mappings file"));
        SDL_free(base);
    }
    findDemo();
    // The command line decides for this run only; what is remembered stays as it was.
    bool full = options->fullscreen || (a.options.fullscreen && !options->windowed);
    if (!options->smoke && full) setFullscreen(true);
    applyVolumes();
    a.activeLanguage = languageInUse(a.settings.language);
    if (!options->mute) {
        if (audioAfterFirstFrame) a.loop.audioPending = true;
        else openAudio();
    }
    enterTitle();
    return true;
}

static void shutDown() {
    stopOnline();
    stopReadingPacks();
    if (a.audioDevice) SDL_CloseAudioDevice(a.audioDevice);
    SDL_free(a.prefPath);
    std::free(a.replays.demoPath);
    SDL_Texture* owned[] = {a.pictures[0][0], a.pictures[0][1], a.pictures[1][0],
                            a.pictures[1][1], a.backdrop[0],    a.backdrop[1]};
    for (SDL_Texture* texture : owned)
        if (texture) SDL_DestroyTexture(texture);
    closePads();
    if (a.renderer) SDL_DestroyRenderer(a.renderer);
    if (a.window) SDL_DestroyWindow(a.window);
    SDL_Quit();
}

static int reportNoDisplay() {
    std::fputs("No display found: Void Magpie needs a graphical session (X11 or Wayland).\n", stderr);
    return 1;
}

int SDL_main(int argc, char* argv[]) {
    Options options = parseOptions(argc, argv);
    chooseDataFolder(options.dataFolder);
    warnUnknownOptions(argc, argv);
    if (options.help || options.version) {
        if (options.help) printUsage();
        else printVersion();
        return 0;
    }
    // Proving a run needs neither a display nor the packs.
    if (options.verifyFile) return verifyReplayFile(options.verifyFile, MAGPIE_VERSION);
    if (!options.smoke && noDisplayInEnvironment()) return reportNoDisplay();
    capturePrefix = options.capturePrefix;
    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "1");
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    // Fingers are handled as fingers (frontend/touch_input.cpp), never as a mouse as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    startGlProbe(options.smoke);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Without this the game would run unseen until killed.
    if (!options.smoke && displayMissing(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        SDL_Quit();
        return reportNoDisplay();
    }
    // Only now: SDL_Init may start helper processes (D-Bus), and a fork while another thread holds a
    // lock (the allocator's, say) leaves the child stuck on it.
    startReadingPacks(options.classicArt);
    int status = 1;
    if (startUp(&options)) {
        if (options.smoke) status = runSmoke(&options);
        else if (!options.replayFile || startWatching(options.replayFile, "", false, false) || playOnUnwatchableReplay)
            status = runLoop();
    } else if (a.quitRequested) {
        // Asked to quit while the packs were read, and so after the saves were: a quit like any other.
        status = 0;
        if (!options.smoke) finishPlaying();
    }
    shutDown();
    return status;
}
