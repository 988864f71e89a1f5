#include "support/guard.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Windows forks nothing, so a watcher thread serves as the guard; the desktop needs no isolating.
// What the watcher shares is never destroyed, since the watcher is never joined.
namespace {

struct Watch {
    std::mutex lock;
    std::condition_variable changed;
    std::string guardedCase;
    std::chrono::steady_clock::time_point deadline;
    bool armed = false;
};
Watch& w = *new Watch;

void watch() {
    std::unique_lock<std::mutex> held(w.lock);
    for (;;) {
        if (!w.armed) w.changed.wait(held);
        else if (w.changed.wait_until(held, w.deadline) == std::cv_status::timeout && w.armed &&
                 std::chrono::steady_clock::now() >= w.deadline) {
            std::fprintf(stderr, "\n*** Hang guard: %s still runs; ending it (MAGPIE_HANG_GUARD sets the seconds, 0 none)\n",
                         w.guardedCase.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}

}  // namespace

void isolateTestProcess() {}

void armHangGuard(const std::string& testName, int seconds) {
    static bool watching = (std::thread(watch).detach(), true);
    (void)watching;
    std::lock_guard<std::mutex> held(w.lock);
    w.guardedCase = testName;
    w.armed = seconds > 0;
    w.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    w.changed.notify_one();
}
