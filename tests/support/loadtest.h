// A renderer fixture that loads packs again and again into a fresh state on the same renderer.
#pragma once
#include <cstdio>
#include <zlib.h>

#include "io/reader.h"
#include "support/fixture.h"
#include "support/packwriter.h"

// The packs' decoders feeding the sink that makes each piece's textures at once, as a start-up
// without a reading thread does; the main thread makes the same textures of the same pieces when a
// thread reads. The resource pack's facts are kept for the remastered pack loaded after it.
bool loadClassicPack(FILE* stream, ReadFailure* failure = nullptr);
bool loadCartoonPack(gzFile stream, ReadFailure* failure = nullptr);

class PackTest : public RendererTest {
protected:
    // freshState, then loadClassicPack of the bytes.
    bool loadClassic(const Bytes& bytes);
};

// How many files this process has open, so a test can tell that a loader closed its stream.
int openFileCount();
