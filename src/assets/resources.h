// The classic resource pack "void-magpie.dat".
#pragma once
#include <cstdio>

// Reads the whole pack into the art, font, pictures and waveforms; closes the stream.
bool loadResources(FILE* stream);
