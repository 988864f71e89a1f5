// The command line.
#pragma once

struct Options {
    bool smoke;                // run the self-checks instead of the interactive loop
    bool mute;                 // no audio subsystem and no device
    bool classicArt;           // skip the remastered artwork pack
    bool fullscreen;           // interactive only: start in desktop full screen this once
    bool windowed;             // interactive only: start in a window this once; the later of the two wins
    int languageOverride;      // smoke only: language forced after the language self-test, 0 = none
    const char* prefsTestText; // smoke only: folder for the preferences self-test, or none
    const char* capturePrefix; // smoke only: prefix of the screen captures, or none
    const char* dataFolder;    // --data-dir=FOLDER: the folder to look for the packs in first, or none
    const char* replayFile;    // interactive only: play this replay file in the window, or none
    const char* verifyFile;    // check this replay file without a display, print the verdict and exit; or none
    const char* scoreServer;   // interactive only: the score server's address to keep in options.txt, or none
    bool help;                 // print the usage and exit
    bool version;              // print the name and version and exit
};

// Reads the arguments; unknown ones are ignored. Pointers refer into argv.
Options parseOptions(int argc, char** argv);
// The index of the first argument from `from` on that means nothing in the mode argv[1] chose
// (a smoke-only option is unknown in interactive mode), or argc when there is none.
int nextUnknownOption(int argc, char** argv, int from);
