// The controller mappings of gamecontrollerdb.txt beside the game. SDL takes time growing with the
// square of the mappings it holds, so only those of the joysticks actually plugged in are handed over.
#pragma once
#include <cstdint>
#include <cstdio>

// The community's whole database is well under a megabyte; a larger file is not used.
constexpr int64_t MostMappingBytes = int64_t(2) << 20;

// Keeps the text of an open gamecontrollerdb.txt, which it closes, and hands SDL the mappings of the
// joysticks present now; false (said in one line) when it cannot be read.
bool loadControllerMappings(FILE* mappings);
// Hands SDL the file's mappings for the joystick just plugged in at deviceIndex, if it has any; SDL then
// announces it as a controller.
void addControllerMappings(int32_t deviceIndex);
// Lets the kept text go.
void freeControllerMappings();
