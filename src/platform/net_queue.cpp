/*
 * Moves requests and answers through a fixed array of slots whose states change under one mutex.
 * netQueuePut fills a slot, netQueueNext gives it to a runner, netQueueAnswered marks it done and
 * netQueueTake frees it. The runner works on its slot without the lock, which holds because
 * putting, handing out and taking pass over running slots.
 */
#include "platform/net_queue.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

static NetSlot slots[NetSlots];
static std::mutex lock;
static std::condition_variable queued;
static bool stopping;

int32_t netQueuePut(int32_t tag, const NetRequest* request) {
    std::lock_guard<std::mutex> hold(lock);
    if (stopping) return -1;
    for (int32_t i = 0; i < NetSlots; i++) {
        NetSlot* s = &slots[i];
        if (s->state != NetFree) continue;
        s->body = nullptr;
        if (request->size) {
            s->body = static_cast<uint8_t*>(std::malloc(request->size));
            // The state is still NetFree, so a failed copy leaves the slot usable.
            if (!s->body) return -1;
            std::memcpy(s->body, request->body, request->size);
        }
        s->request = *request;
        // Replaces the caller's pointer, so the caller's body need not outlive this call.
        s->request.body = s->body;
        s->request.url[NetUrlBytes - 1] = 0;
        s->request.token[NetTokenBytes - 1] = 0;
        s->answer.tag = tag;
        s->answer.status = 0;
        s->answer.size = 0;
        s->answer.body[0] = 0;
        s->state = NetQueued;
        queued.notify_one();
        return i;
    }
    return -1;
}

int32_t netQueueNext(bool wait) {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        if (stopping) return -1;
        // Lowest index first, not oldest: a later request in slot 0 overtakes one waiting in slot
        // 1.
        for (int32_t i = 0; i < NetSlots; i++) {
            if (slots[i].state != NetQueued) continue;
            slots[i].state = NetRunning;
            return i;
        }
        if (!wait) return -1;
        // The loop looks again after waking, as another worker may have taken the slot.
        queued.wait(hold);
    }
}

NetSlot* netQueueSlot(int32_t index) {
    return &slots[index];
}

void netQueueAnswered(int32_t index) {
    std::lock_guard<std::mutex> hold(lock);
    slots[index].state = NetAnswered;
}

bool netQueueTake(NetAnswer* answer) {
    std::lock_guard<std::mutex> hold(lock);
    for (NetSlot& s : slots) {
        if (s.state != NetAnswered) continue;
        *answer = s.answer;
        std::free(s.body);
        s.body = nullptr;
        s.state = NetFree;
        return true;
    }
    return false;
}

void netQueueStop() {
    std::lock_guard<std::mutex> hold(lock);
    stopping = true;
    queued.notify_all();
}

bool netQueueStopping() {
    std::lock_guard<std::mutex> hold(lock);
    return stopping;
}

void netQueueReset() {
    std::lock_guard<std::mutex> hold(lock);
    // Requests left unanswered by the stop still own their bodies.
    for (NetSlot& s : slots) {
        std::free(s.body);
        s.body = nullptr;
        s.state = NetFree;
    }
    stopping = false;
}
