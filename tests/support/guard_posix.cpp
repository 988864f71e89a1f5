#include "support/guard.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/program.h"

namespace {

pid_t guarded;            // the test process; a forked child keeps the handler but not the guard
char guardedCase[256];    // the case running, for the report
int guardedSeconds;
char runtimeFolder[4096]; // made by this process, removed at its exit

void say(const char* text) {
    ssize_t ignored = write(2, text, std::strlen(text));
    (void)ignored;
}

// Only calls that are safe in a signal handler: the report, the programs the case started, abort.
void onAlarm(int) {
    if (getpid() != guarded) {
        signal(SIGALRM, SIG_DFL);
        raise(SIGALRM);
        return;
    }
    char seconds[16];
    int n = guardedSeconds, at = sizeof seconds - 1;
    seconds[at] = 0;
    do seconds[--at] = static_cast<char>('0' + n % 10); while ((n /= 10) > 0 && at > 0);
    say("\n*** Hang guard: ");
    say(guardedCase);
    say(" still runs after ");
    say(seconds + at);
    say(" s; ending it and the programs it started (MAGPIE_HANG_GUARD sets the seconds, 0 none)\n");
    killStartedPrograms();
    signal(SIGABRT, SIG_DFL);
    abort();
}

void removeRuntimeFolder() {
    if (getpid() != guarded) return;
    std::error_code ignored;
    std::filesystem::remove_all(runtimeFolder, ignored);
}

}  // namespace

void isolateTestProcess() {
    guarded = getpid();
    const char* base = std::getenv("TMPDIR");
    std::snprintf(runtimeFolder, sizeof runtimeFolder, "%s/magpie-runtime-XXXXXX", base && *base ? base : "/tmp");
    if (mkdtemp(runtimeFolder)) {
        setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
        std::atexit(removeRuntimeFolder);
    }
    // "disabled:" is an address libdbus refuses at once, where an unset one would make it launch a bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
    struct sigaction action = {};
    action.sa_handler = onAlarm;
    sigaction(SIGALRM, &action, nullptr);
}

void armHangGuard(const std::string& testName, int seconds) {
    alarm(0);
    std::snprintf(guardedCase, sizeof guardedCase, "%s", testName.c_str());
    guardedSeconds = seconds;
    if (seconds > 0) alarm(static_cast<unsigned>(seconds));
}
