// The player's options beside the hall of fame, kept in "options.txt" so that "arcade.txt" keeps the
// format older versions of the game read.
#pragma once
#include <cstdint>
#include <cstdio>

#include "persist/options_types.h"

// The options a new player has.
PlayOptions defaultOptions();
// A plain option's value as a number, a switch's 0 or 1; and setting it from one.
int32_t optionValue(const PlayOptions* options, OptionField field);
void setOptionValue(PlayOptions* options, OptionField field, int32_t value);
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
// Keeps address as the score server's in the options and saves them; false, with nothing changed,
// when it is not one that options.txt can hold (printable ASCII without blanks, under ServerBytes).
bool setScoreServer(const char* address);
