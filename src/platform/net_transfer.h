// What the desktop's worker threads (net_thread.cpp) ask of each system's HTTP library.
#pragma once
#include "platform/net.h"

// Starts the library, on the main thread before any worker runs; false when it cannot be used.
bool netTransferStart();
// Makes one request and fills the answer; status 0 when none came. Runs on a worker thread, and
// gives up soon once netQueueStopping() is true.
void netTransfer(const NetRequest* request, NetAnswer* answer);
// After the workers ended.
void netTransferEnd();
