/*
 * A ring of pieces under one mutex, with one condition variable for the waits of both sides. Each
 * function holds the lock while it works, and every change after startHandoff wakes all waiters.
 * The two ways to stop differ: after finishReading the queued pieces can still be taken, while
 * endHandoff frees them.
 */
#include "assets/handoff.h"

#include <chrono>
#include <cstdlib>

void startHandoff(Handoff* handoff) {
    std::lock_guard<std::mutex> hold(handoff->lock);
    handoff->first = 0;
    handoff->count = 0;
    handoff->readingOver = false;
    handoff->readingOk = false;
    handoff->ended = false;
}

bool handOver(Handoff* handoff, const Piece* piece) {
    std::unique_lock<std::mutex> hold(handoff->lock);
    handoff->changed.wait(hold, [&] { return handoff->ended || handoff->count < HandoffRoom; });
    // endHandoff empties the queue, so room and the end can come together; the end wins.
    if (handoff->ended) return false;
    // With first 3 and count 2 the piece lands in slot (3 + 2) % 4 = 1.
    handoff->pieces[(handoff->first + handoff->count++) % HandoffRoom] = *piece;
    handoff->changed.notify_all();
    return true;
}

void finishReading(Handoff* handoff, bool ok) {
    std::lock_guard<std::mutex> hold(handoff->lock);
    handoff->readingOver = true;
    handoff->readingOk = ok;
    handoff->changed.notify_all();
}

Taken takePiece(Handoff* handoff, Piece* piece, bool* ok, int32_t milliseconds) {
    std::unique_lock<std::mutex> hold(handoff->lock);
    handoff->changed.wait_for(hold, std::chrono::milliseconds(milliseconds),
                              [&] { return handoff->count > 0 || handoff->readingOver; });
    // Queued pieces go out before the end is told, so nothing read before finishReading is lost.
    if (handoff->count == 0) {
        *ok = handoff->readingOk;
        return handoff->readingOver ? TakenEnd : TakenNothingYet;
    }
    *piece = handoff->pieces[handoff->first];
    handoff->first = (handoff->first + 1) % HandoffRoom;
    handoff->count--;
    handoff->changed.notify_all();
    return TakenPiece;
}

void endHandoff(Handoff* handoff) {
    std::lock_guard<std::mutex> hold(handoff->lock);
    handoff->ended = true;
    for (; handoff->count > 0; handoff->count--) {
        releasePiece(&handoff->pieces[handoff->first]);
        handoff->first = (handoff->first + 1) % HandoffRoom;
    }
    handoff->changed.notify_all();
}

bool awaitReadingOver(Handoff* handoff, int32_t milliseconds) {
    std::unique_lock<std::mutex> hold(handoff->lock);
    return handoff->changed.wait_for(hold, std::chrono::milliseconds(milliseconds), [&] { return handoff->readingOver; });
}
