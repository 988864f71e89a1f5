// A desktop's requests run on two worker threads of their own, so that a slow answer (a run being
// played again on the server) never holds up a seed asked for a new game.
#include <SDL.h>

#include "platform/net.h"
#include "platform/net_queue.h"
#include "platform/net_transfer.h"

enum { Workers = 2 };

static SDL_Thread* workers[Workers];
static bool started;
static bool unusable;

static int work(void*) {
    for (;;) {
        int32_t index = netQueueNext(true);
        if (index < 0) return 0;
        NetSlot* slot = netQueueSlot(index);
        netTransfer(&slot->request, &slot->answer);
        netQueueAnswered(index);
    }
}

static bool start() {
    if (started) return true;
    if (unusable) return false;
    if (!netTransferStart()) {
        unusable = true;
        return false;
    }
    for (SDL_Thread*& worker : workers) worker = SDL_CreateThread(work, "net", nullptr);
    started = true;
    return true;
}

bool netAsk(int32_t tag, const NetRequest* request) {
    return start() && netQueuePut(tag, request) >= 0;
}

bool netTake(NetAnswer* answer) {
    return netQueueTake(answer);
}

void netStop() {
    if (!started) return;
    netQueueStop();
    for (SDL_Thread*& worker : workers) {
        if (worker) SDL_WaitThread(worker, nullptr);
        worker = nullptr;
    }
    netTransferEnd();
    netQueueReset();
    started = false;
}
