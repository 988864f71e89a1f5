// A renderer fixture that loads packs again and again into a fresh state on the same renderer.
#pragma once
#include "support/fixture.h"
#include "support/packwriter.h"

class PackTest : public RendererTest {
protected:
    // freshState, then loadResources of the bytes.
    bool loadClassic(const Bytes& bytes);
};

// How many files this process has open, so a test can tell that a loader closed its stream.
int openFileCount();
