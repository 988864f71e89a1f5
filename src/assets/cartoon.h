// The remastered artwork pack "cartoon.dat.gz".
#pragma once
#include <zlib.h>

// Replaces the classic art with the pack's images; closes the stream.
bool loadCartoon(gzFile stream);
