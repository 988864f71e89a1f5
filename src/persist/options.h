// The player's options beside the hall of fame, kept in "options.txt" so that "arcade.txt" keeps the
// format older versions of the game read.
#pragma once
#include <cstdint>
#include <cstdio>

enum { VolumeSteps = 10 }; // a volume runs from 0, silent, to VolumeSteps, full

// How full screen fits the 4:3 picture to the screen.
enum Scaling : int32_t {
    ScalingSharp, // whole steps only, so every art pixel stays the same size
    ScalingFill,  // the largest 4:3 picture the screen holds
};

// What a finger does in play.
enum TouchControl : int32_t {
    TouchFollow,  // the ship follows the finger's x and fires while it is down
    TouchButtons, // the ship follows the finger without firing; a drawn FIRE area fires
};

struct PlayOptions {
    int32_t musicVolume;   // 0..VolumeSteps
    int32_t effectsVolume; // 0..VolumeSteps
    bool fullscreen;       // start in full screen
    int32_t scaling;       // Scaling
    bool rumble;           // a pad that can rumble does on the ship's loss and on an extra ship
    int32_t reachedWave;   // the furthest wave a game has reached, where practice may start: 1..14
    int32_t touch;         // TouchControl
};

// The options a new player has.
PlayOptions defaultOptions();
// Fills *options from the text of an options file, each value that is missing or wrong at its
// default; false when the file is not an options file or holds a wrong line (the first such line's
// number in *badLine, 1 for the header). The header's version goes to *version when given (0 when
// there is none); the lines with keys this version does not know are kept for writeOptions.
bool readOptions(FILE* file, PlayOptions* options, int32_t* badLine, int32_t* version = nullptr);
// The file's text for the options, then the lines of the file read last that were not known; false
// when a write failed.
bool writeOptions(FILE* file, const PlayOptions* options);
// Sets the options from "options.txt" in the preference folder; the defaults without a folder. A
// damaged file, or a missing one beside an arcade.txt, is said in one line on the standard error and
// leaves the defaults. A newer version's file, or something that is not a regular file, is said in one
// line and never written over.
void loadOptions();
// Writes the options to "options.txt" through "options.new", which reaches the disk and then
// replaces it in one step, under the same lock as arcade.txt. The furthest wave is the furthest of
// this copy's and the file's. The first failure of the run is said on the standard error, as is a
// lock that another copy held for lockSeconds.
void saveOptions(int32_t lockSeconds = 1);
