/*
 * Prints the command line's text answers: help and version go to standard output, warnings to
 * standard error. The help joins a fixed text, preferencesPlace and a list of pack folders worked
 * out at run time. That list asks packPath for its places in turn, so its order comes from there
 * and is not written out again here. Unknown options are found by nextUnknownOption and only
 * reported; argv stays as it is.
 */
#include "shell/usage.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/preferences_place.h"
#include "shell/build_info.h"
#include "shell/locate.h"
#include "shell/options.h"

// The blank line at the end sets this text apart from preferencesPlace, since fputs adds no
// newline of its own.
static const char usageText[] =
    "Usage: void-magpie [--mute] [--classic-art] [--fullscreen|--windowed] [--data-dir=FOLDER] [--replay FILE]\n"
    "                  [--score-server URL]\n"
    "       void-magpie --verify-replay FILE\n"
    "       void-magpie --smoke [PREFIX] [--classic-art] [--data-dir=FOLDER]\n"
    "A single-player arcade shoot-'em-up: steer a ship, fire a laser that heats with every shot,\n"
    "and clear fourteen waves of enemy formations.\n"
    "\n"
    "Options:\n"
    "  --mute         no sound at all\n"
    "  --classic-art  play with the classic pixel art; the remastered pack is not read\n"
    "  --fullscreen   start in desktop full screen this time (F11 switches back and forth;\n"
    "                 the choice made with F11 or in the options is remembered)\n"
    "  --windowed     start in a window this time, whatever is remembered\n"
    "  --data-dir=FOLDER\n"
    "                 look for the data packs in FOLDER before the built-in places; the\n"
    "                 environment variable VOID_MAGPIE_DATA does the same when this is not given\n"
    "  --replay FILE  watch the run recorded in a replay file (.vmr), then go on to the title\n"
    "  --score-server URL\n"
    "                 keep URL (http://host:port) as the score server's address in the options;\n"
    "                 ONLINE HALL in the options sends runs there and shows its board\n"
    "  --verify-replay FILE\n"
    "                 play a replay file's run without a display, print one line with its score,\n"
    "                 wave, steps and final hash, and exit 0 when it proves the score, else 1\n"
    "  --smoke [PREFIX]\n"
    "                 as the first option: run the self-checks hidden and muted, print one verdict\n"
    "                 line and exit 0 or 1; with PREFIX, also write screen captures PREFIX-title.bmp\n"
    "                 and so on\n"
    "  --help, -h     print this text and exit\n"
    "  --version      print the name and version and exit\n"
    "\n"
    "Controls:\n"
    "  steer          Z and X (rebindable), the arrow keys, or the mouse\n"
    "  fire           Space (rebindable) or the left mouse button\n"
    "  pause          P, or switching to another window\n"
    "  leave          Escape leaves a game or a screen\n"
    "  menus          arrow keys, Return or Space, or the mouse\n"
    "  full screen    F11 switches it on and off\n"
    "  practice       Left and Right on NEW GAME start at a wave reached before\n"
    "  rebinding      CONTROLS in the options: two keys for each action, and the pad's fire,\n"
    "                 pause and leave on any button or trigger (the defaults are given here)\n"
    "\n"
    "Game controller:\n"
    "  steer          D-pad or left stick\n"
    "  fire           A (south button)\n"
    "  pause          Start; unplugging the controller in use also pauses\n"
    "  leave a game   Back (Select)\n"
    "  menus          D-pad or left stick to move, A or Start to choose, B to go back\n"
    "  name entry     D-pad or stick picks a letter, A adds it, B erases, Start finishes\n"
    "Mappings: SDL's own, SDL_GAMECONTROLLERCONFIG, and gamecontrollerdb.txt where the packs are.\n"
    "\n";

void printUsage() {
    std::fputs(usageText, stdout);
    std::fputs(preferencesPlace, stdout);
    std::fputs("Data packs void-magpie.dat and cartoon.dat.gz, looked for in this order in:\n", stdout);
    // SDL allocates this string and may return null; packPath gets it either way, and it must be
    // released with SDL_free.
    char* base = SDL_GetBasePath();
    for (int place = 0; place < PackPlaces; place++) {
        // The empty file name leaves just the folder. The result is freed with std::free on each
        // turn, and a null one prints no line.
        char* folder = packPath(base, place, "");
        // An empty folder means the current directory, so it is shown as "./" instead of a blank
        // line.
        if (folder) std::printf("  %s\n", *folder ? folder : "./");
        std::free(folder);
    }
    SDL_free(base);
}

void printVersion() {
    // The literals are joined at compile time, so MAGPIE_VERSION has to expand to a string
    // literal.
    std::fputs("Void Magpie " MAGPIE_VERSION "\n", stdout);
}

void warnUnknownOptions(int argc, char** argv) {
    // The search starts at 1 to skip the program's name and goes on from i + 1 after each hit.
    // With argc 4 and only argv[2] unknown, it is called from 1 and then from 3, where a result of
    // 4 or more ends the loop.
    for (int i = nextUnknownOption(argc, argv, 1); i < argc; i = nextUnknownOption(argc, argv, i + 1))
        std::fprintf(stderr, "void-magpie: ignoring unknown option \"%s\" (see --help)\n", argv[i]);
}
