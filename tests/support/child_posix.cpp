/*
 * Polls the child instead of blocking on it, so that a hung one can be killed, and turns its wait
 * status into text.
 */
#include "support/child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string childEnding(pid_t child, int seconds) {
    // A failed fork gives -1, which waitpid and kill would take as meaning many processes.
    if (child <= 0) return "not started";
    int raw = 0;
    pid_t ended = 0;
    // 100 polls of 10 ms make a second.
    for (int waited = 0; waited < seconds * 100 && ended == 0; waited++) {
        ended = waitpid(child, &raw, WNOHANG);
        if (ended == 0) usleep(10000);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        // Collects the killed child, so no zombie is left.
        waitpid(child, &raw, 0);
        return "hung: killed after " + std::to_string(seconds) + " s";
    }
    if (ended != child) return std::string("cannot be waited for: ") + std::strerror(errno);
    if (WIFSIGNALED(raw)) return std::string("ended by signal ") + strsignal(WTERMSIG(raw));
    if (WIFEXITED(raw) && WEXITSTATUS(raw) != 0)
        return "exit status " + std::to_string(WEXITSTATUS(raw)) + " (a sanitizer's report, when there is one, is above)";
    return "";
}
