// Where a pack's decoder hands each finished piece, without knowing who takes it: on a desktop the
// queue to the main thread (assets/handoff.h), which makes the textures there; where the packs are
// read on the main thread itself (a page has no reading thread) the textures are made at once.
#pragma once
#include <cstdint>

#include "assets/cartoon.h"
#include "assets/resources.h"

// One finished piece of a pack: the whole resource pack, or one image of the remastered pack.
struct Piece {
    ClassicArt* classic; // the resource pack's images and facts, or none
    CartoonImage image;  // when classic is none
};

struct Handoff;

enum SinkKind : int32_t {
    SinkQueue,    // the piece goes to the main thread through the hand-off
    SinkTextures, // the piece becomes textures at once: only on the main thread
};

struct PackSink {
    SinkKind kind;
    Handoff* handoff;     // SinkQueue: the queue
    bool classicTextures; // SinkTextures: the resource pack's own images become textures (the classic art shows)
};

// Hands a finished piece on; the piece is the sink's from then on, whatever the result. False when
// the sink takes nothing more (the main thread ended the hand-off) or a texture could not be made.
bool sinkPiece(PackSink* sink, Piece* piece);
// What the main thread makes of a finished piece: the resource pack's facts go into the state record,
// with its textures when classicTextures; a remastered image becomes its texture. Frees the piece;
// false when a texture could not be made.
bool usePiece(Piece* piece, bool classicTextures);
// Frees a piece's memory.
void releasePiece(Piece* piece);
