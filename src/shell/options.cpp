/*
 * Turns the command line into an Options value whose texts point into argv. A first argument of
 * --smoke picks the self-check mode, otherwise the run is interactive; each mode has its own
 * reader, and both fall back on a shared one. Parsing drops what the readers refuse, and
 * nextUnknownOption runs the same readers again to find those arguments. Both passes must skip the
 * prefix and the values alike, or a valid argument would be reported as unknown.
 */
#include "shell/options.h"

#include <cstring>

#include "text/language.h"

static bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The options of either mode: the ones that answer and exit, and the data folder.
static bool readEitherMode(Options* options, const char* arg) {
    // sizeof counts the closing zero, so "--data-dir=" gives 12 - 1 = 11, the index where the
    // value starts.
    static const char dataFolder[] = "--data-dir=";
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) options->help = true;
    else if (std::strcmp(arg, "--version") == 0) options->version = true;
    else if (startsWith(arg, dataFolder)) options->dataFolder = arg + sizeof dataFolder - 1;
    else return false;
    return true;
}

// Each reader returns false for an argument that means nothing in its mode.
static bool readSmokeOption(Options* options, const char* arg) {
    static const char language[] = "--language=";
    static const char prefsTest[] = "--prefs-test=";
    if (std::strcmp(arg, "--classic-art") == 0) options->classicArt = true;
    else if (startsWith(arg, language)) options->languageOverride = matchLanguage(arg + sizeof language - 1);
    else if (startsWith(arg, prefsTest)) options->prefsTestText = arg + sizeof prefsTest - 1;
    else if (std::strcmp(arg, "--mute") == 0 || std::strcmp(arg, "--smoke") == 0) return true; // already implied
    else return readEitherMode(options, arg);
    return true;
}

static bool readOption(Options* options, const char* arg) {
    if (std::strcmp(arg, "--mute") == 0) options->mute = true;
    else if (std::strcmp(arg, "--classic-art") == 0) options->classicArt = true;
    else if (std::strcmp(arg, "--fullscreen") == 0 || std::strcmp(arg, "--windowed") == 0) {
        // The character after the two dashes tells the pair apart. Both flags are written each
        // time, so the later argument wins.
        options->fullscreen = arg[2] == 'f';
        options->windowed = !options->fullscreen;
    }
    else return readEitherMode(options, arg);
    return true;
}

// The options followed by a value (a file name, an address): the slot of options it goes into, or none.
static const char** fileSlot(Options* options, const char* arg) {
    if (std::strcmp(arg, "--replay") == 0) return &options->replayFile;
    if (std::strcmp(arg, "--verify-replay") == 0) return &options->verifyFile;
    if (std::strcmp(arg, "--score-server") == 0) return &options->scoreServer;
    return nullptr;
}

static bool smokeMode(int argc, char** argv) {
    // Only the first argument counts: after "--mute", a "--smoke" is an unknown interactive
    // option.
    return argc >= 2 && std::strcmp(argv[1], "--smoke") == 0;
}

Options parseOptions(int argc, char** argv) {
    Options options = {};
    if (argc < 2) return options;
    if (smokeMode(argc, argv)) {
        options.smoke = true;
        options.mute = true;
        if (argc > 2 && argv[2][0] != '-') options.capturePrefix = argv[2];
        for (int i = 1; i < argc; i++) readSmokeOption(&options, argv[i]);
        return options;
    }
    for (int i = 1; i < argc; i++) {
        const char** file = fileSlot(&options, argv[i]);
        // With nothing after it, such an option goes to readOption, which refuses it, and its slot
        // is left alone.
        if (file && i + 1 < argc) *file = argv[++i];
        else readOption(&options, argv[i]);
    }
    return options;
}

int nextUnknownOption(int argc, char** argv, int from) {
    Options scratch = {};
    bool smoke = smokeMode(argc, argv);
    // With "--mute --bogus --replay" and from 1 this returns 2; from 3 it returns 3, as --replay
    // has no value; from 4 it returns argc.
    for (int i = from; i < argc; i++) {
        if (smoke && i == 2 && argv[2][0] != '-') continue; // the capture prefix
        if (!smoke && fileSlot(&scratch, argv[i]) && i + 1 < argc) {
            i++; // the file name
            continue;
        }
        if (!(smoke ? readSmokeOption(&scratch, argv[i]) : readOption(&scratch, argv[i]))) return i;
    }
    return argc;
}
