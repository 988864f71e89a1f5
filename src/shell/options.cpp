#include "shell/options.h"

#include <cstring>

#include "text/language.h"

static bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

static void readSmokeOption(Options* options, const char* arg) {
    static const char language[] = "--language=";
    static const char prefsTest[] = "--prefs-test=";
    if (std::strcmp(arg, "--classic-art") == 0) options->classicArt = true;
    else if (startsWith(arg, language)) options->languageOverride = matchLanguage(arg + sizeof language - 1);
    else if (startsWith(arg, prefsTest)) options->prefsTestText = arg + sizeof prefsTest - 1;
}

Options parseOptions(int argc, char** argv) {
    Options options = {};
    if (argc < 2) return options;
    if (std::strcmp(argv[1], "--smoke") == 0) {
        options.smoke = true;
        options.mute = true;
        if (argc > 2 && argv[2][0] != '-') options.capturePrefix = argv[2];
        for (int i = 1; i < argc; i++) readSmokeOption(&options, argv[i]);
        return options;
    }
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--mute") == 0) options.mute = true;
        else if (std::strcmp(argv[i], "--classic-art") == 0) options.classicArt = true;
        else if (std::strcmp(argv[i], "--fullscreen") == 0) options.fullscreen = true;
    }
    return options;
}
