// The queue of fixed slots between the main thread and whoever moves the bytes (a desktop's worker
// threads, a page's fetch callbacks); each platform's net file builds netAsk, netTake and netStop on it.
#pragma once
#include "platform/net.h"

// A slot's life: the main thread fills a free one, a transfer runs it, the main thread takes its answer.
enum NetSlotState : int32_t { NetFree, NetQueued, NetRunning, NetAnswered };

struct NetSlot {
    int32_t state;      // NetSlotState
    NetRequest request; // its body points into the slot's own copy
    uint8_t* body;      // the copy of the body (malloc), freed when the answer is taken
    NetAnswer answer;
};

// Copies the request into the first free slot: its index, or -1 when none is free or the body cannot be copied.
int32_t netQueuePut(int32_t tag, const NetRequest* request);
// A worker's next request, marked running; waits for one while wait is true. -1 when stopping (or none).
int32_t netQueueNext(bool wait);
// The slot of an index netQueuePut or netQueueNext gave; its request and answer are its runner's alone.
NetSlot* netQueueSlot(int32_t index);
// The runner has filled the slot's answer.
void netQueueAnswered(int32_t index);
// The first answered slot's answer, the slot freed; false when none.
bool netQueueTake(NetAnswer* answer);
// Wakes every waiting worker to end; true from then on for netQueueStopping.
void netQueueStop();
bool netQueueStopping();
// After the runners have ended: every slot free and the queue open again.
void netQueueReset();
