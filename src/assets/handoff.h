// The one queue between the thread that reads the packs and the main thread that makes their
// textures. Each piece is owned by one side at a time: the reader's until handOver takes it, the
// main thread's once takePiece gives it. Either side may end the hand-off, and then neither waits.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "assets/sink.h"

enum : int32_t { HandoffRoom = 4 }; // pieces read ahead of the texture making; beyond, the reader waits

enum Taken : int32_t { TakenPiece, TakenEnd, TakenNothingYet };

struct Handoff {
    std::mutex lock;
    std::condition_variable changed; // signalled at every change of what follows
    Piece pieces[HandoffRoom];       // handed over and not yet taken, oldest at first
    int32_t first;
    int32_t count;
    bool readingOver; // the reader hands over nothing more
    bool readingOk;   // and the packs it read were sound
    bool ended;       // the main thread takes nothing more: the reader stops at its next piece
};

// Empties the hand-off for a new reading (nothing may use it meanwhile).
void startHandoff(Handoff* handoff);
// The reader hands a piece over, waiting while the queue is full; false, with the piece still the
// caller's, once the hand-off has ended.
bool handOver(Handoff* handoff, const Piece* piece);
// The reader's last word: it hands over nothing more, and says whether all it read was sound.
void finishReading(Handoff* handoff, bool ok);
// The main thread takes the oldest piece, waiting at most the given milliseconds for one. TakenEnd
// when the reading is over and every piece taken (then ok says whether it was sound).
Taken takePiece(Handoff* handoff, Piece* piece, bool* ok, int32_t milliseconds);
// The main thread takes nothing more: the pieces still queued are freed, and the reader, waiting or
// not, stops at its next piece.
void endHandoff(Handoff* handoff);
// Waits at most the given milliseconds for the reader's last word; true when it came.
bool awaitReadingOver(Handoff* handoff, int32_t milliseconds);
