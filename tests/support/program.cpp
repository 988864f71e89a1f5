#include "support/program.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "support/tempdir.h"

namespace {

// The programs started and not yet waited for, each leading its own process group.
pid_t started[16];

void remember(pid_t pid) {
    for (pid_t& slot : started)
        if (slot == 0) {
            slot = pid;
            return;
        }
}

void forget(pid_t pid) {
    for (pid_t& slot : started)
        if (slot == pid) slot = 0;
}

void redirect(const std::string& path, int stream) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 || dup2(file, stream) < 0) _exit(126);
    close(file);
}

// One line per process under pid (its children, theirs, ...): the pid, its state and its name. A
// child that forked and never went on to run a program shows the parent's name.
std::string descendants(pid_t pid) {
    std::string lines;
    DIR* proc = opendir("/proc");
    if (!proc) return lines;
    while (dirent* entry = readdir(proc)) {
        pid_t child = std::atoi(entry->d_name);
        if (child <= 0) continue;
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2 || parent != pid) continue;
        lines += "  process " + std::to_string(child) + " " + line.substr(line.find('('), close - line.find('(') + 1) +
                 " state " + state + "\n" + descendants(child);
    }
    closedir(proc);
    return lines;
}

std::string describe(int raw) {
    if (WIFEXITED(raw)) return "exit status " + std::to_string(WEXITSTATUS(raw));
    if (WIFSIGNALED(raw)) {
        const char* name = sigabbrev_np(WTERMSIG(raw));
        return std::string("killed by ") + (name ? std::string("SIG") + name : "signal " + std::to_string(WTERMSIG(raw))) +
               (WCOREDUMP(raw) ? " (core dumped)" : "");
    }
    return "status " + std::to_string(raw);
}

bool sanitizerReport(const std::string& err) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "WARNING: ThreadSanitizer",
                             "ERROR: ThreadSanitizer", "runtime error:"})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

// Waits up to the given seconds, and never less than three minutes: a guard against hangs, which a
// busy machine must not trip. A child still running then is described with what it started, and
// killed with its whole process group. raw gets waitpid's status; returns how it ended.
std::string await(pid_t pid, int seconds, int& raw) {
    seconds = std::max(seconds, 180);
    pid_t ended = 0;
    for (int waited = 0; waited < seconds * 10 && ended == 0; waited++) {
        ended = waitpid(pid, &raw, WNOHANG);
        if (ended == 0) usleep(100000);
    }
    std::string ending;
    if (ended == 0) {
        ending = "hung: still running after " + std::to_string(seconds) + " s, so killed";
        std::string below = descendants(pid);
        if (!below.empty()) ending += "; it had started\n" + below;
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
    } else if (ended < 0) {
        ending = std::string("cannot be waited for: ") + std::strerror(errno);
    } else {
        ending = describe(raw);
    }
    // Whatever it started and left behind goes with it.
    kill(-pid, SIGKILL);
    forget(pid);
    return ending;
}

}  // namespace

std::string builtGame() {
    const char* build = std::getenv("MAGPIE_BUILD_DIR");
    return std::string(build ? build : ".") + "/void-magpie";
}

pid_t startGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                const std::string& program) {
    std::string game = program;
    std::vector<char*> argv = {game.data()};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0) {
            setpgid(pid, pid);
            remember(pid);
        }
        return pid;
    }
    // The child: only calls that are safe after fork until exec.
    setpgid(0, 0);
    for (const std::string& change : env) {
        size_t equals = change.find('=');
        if (equals == std::string::npos) unsetenv(change.c_str());
        else setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
    }
    if (chdir(folder.c_str()) != 0) _exit(126);
    redirect(folder + "out.txt", 1);
    redirect(folder + "err.txt", 2);
    execv(argv[0], argv.data());
    _exit(127);
}

ProgramRun finishGame(pid_t pid, const std::string& folder, int seconds) {
    int raw = 0;
    std::string ending = await(pid, seconds, raw);
    bool exited = ending.rfind("exit status ", 0) == 0;
    ProgramRun run = {exited ? WEXITSTATUS(raw) : -1, readBytes(folder + "out.txt"), readBytes(folder + "err.txt"), ending};
    if (!exited || sanitizerReport(run.err))
        std::cerr << "*** The game (pid " << pid << ", in " << folder << ") ended: " << ending
                  << "\n*** Its standard error:\n" << run.err << "*** (end of its standard error)\n";
    return run;
}

// True once the process catches SIGTERM, or has ended (so that there is nothing to wait for).
static bool catchesTermOrEnded(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("State:", 0) == 0 && line.find('Z') != std::string::npos) return true;
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return true;
}

ProgramRun quitGame(pid_t pid, const std::string& folder, int seconds) {
    for (int tries = 0; tries < std::max(seconds, 180) * 10 && !catchesTermOrEnded(pid); tries++) usleep(100000);
    kill(pid, SIGTERM);
    return finishGame(pid, folder, seconds);
}

ProgramRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                   int seconds, const std::string& program) {
    return finishGame(startGame(args, env, folder, program), folder, seconds);
}

bool waitForLine(const std::string& path, int seconds) {
    for (int tries = 0; tries < seconds * 10; tries++) {
        if (readBytes(path).find('\n') != std::string::npos) return true;
        usleep(100000);
    }
    return false;
}

int waitForChild(pid_t pid, const char* what, int seconds) {
    int raw = 0;
    remember(pid);
    std::string ending = await(pid, seconds, raw);
    if (ending.rfind("exit status ", 0) == 0) return raw;
    std::cerr << "*** " << what << " (pid " << pid << ") ended: " << ending << "\n";
    return ending.rfind("killed by ", 0) == 0 ? raw : -1;
}

void killStartedPrograms() {
    for (pid_t pid : started)
        if (pid > 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
        }
}
