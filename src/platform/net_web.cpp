// A page's HTTP: the browser's fetch. It runs beside the page's one thread and calls back into the
// main loop between frames, where the answer goes into its slot for netTake.
#include <emscripten/fetch.h>

#include <cstdio>
#include <cstring>

#include "platform/net.h"
#include "platform/net_queue.h"

static const char* const methods[] = {"GET", "POST", "PUT"};

static void finished(emscripten_fetch_t* fetch) {
    int32_t index = static_cast<int32_t>(reinterpret_cast<intptr_t>(fetch->userData));
    NetAnswer* answer = &netQueueSlot(index)->answer;
    // A failed fetch (no server, a refused origin, a time-out) has status 0, as on a desktop.
    answer->status = fetch->status;
    size_t size = static_cast<size_t>(fetch->numBytes);
    answer->size = size < NetAnswerBytes - 1 ? size : NetAnswerBytes - 1;
    if (fetch->data) std::memcpy(answer->body, fetch->data, answer->size);
    answer->body[answer->size] = 0;
    emscripten_fetch_close(fetch);
    netQueueAnswered(index);
}

bool netAsk(int32_t tag, const NetRequest* request) {
    // The page has one thread: the slot just filled is the one queued, and runs at once.
    if (netQueuePut(tag, request) < 0) return false;
    int32_t index = netQueueNext(false);
    const NetRequest* r = &netQueueSlot(index)->request;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, methods[r->method]);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(r->seconds) * 1000;
    attr.onsuccess = finished;
    attr.onerror = finished;
    attr.userData = reinterpret_cast<void*>(static_cast<intptr_t>(index));
    // Header names and values in pairs; the token lives in the slot until the answer is taken.
    const char* headers[5] = {nullptr};
    int32_t n = 0;
    if (r->method != NetGet) {
        headers[n++] = "Content-Type";
        headers[n++] = r->method == NetPost ? "application/json" : "application/octet-stream";
        attr.requestData = reinterpret_cast<const char*>(r->body);
        attr.requestDataSize = r->size;
    }
    if (r->token[0]) {
        headers[n++] = "X-Run-Token";
        headers[n++] = r->token;
    }
    attr.requestHeaders = headers;
    emscripten_fetch(&attr, r->url);
    return true;
}

bool netTake(NetAnswer* answer) {
    return netQueueTake(answer);
}

void netStop() {}
