/*
 * Passes a decoded piece to the queue or straight to texture making, and frees it on every path
 * where nobody else takes it over.
 */
#include "assets/sink.h"

#include <cstdlib>

#include "assets/handoff.h"
#include "assets/textures.h"

bool sinkPiece(PackSink* sink, Piece* piece) {
    switch (sink->kind) {
    case SinkQueue:
        if (handOver(sink->handoff, piece)) return true;
        releasePiece(piece);
        return false;
    case SinkTextures: return usePiece(piece, sink->classicTextures);
    }
    releasePiece(piece);
    return false;
}

bool usePiece(Piece* piece, bool classicTextures) {
    bool ok;
    if (piece->classic) {
        storeFacts(&piece->classic->facts);
        ok = !classicTextures || buildResources(piece->classic);
    } else {
        ok = storeCartoonImage(&piece->image);
    }
    releasePiece(piece);
    return ok;
}

// The picture buffers go first, while the record that points to them still exists.
void releasePiece(Piece* piece) {
    if (piece->classic) releaseResources(piece->classic);
    std::free(piece->classic);
    std::free(piece->image.pixels);
    *piece = {};
}
