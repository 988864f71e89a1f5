#include "support/program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/tempdir.h"

static void redirect(const std::string& path, int stream) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 || dup2(file, stream) < 0) _exit(126);
    close(file);
}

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
    if (pid != 0) return pid;
    // The child: only calls that are safe after fork until exec.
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
    pid_t ended = 0;
    for (int waited = 0; waited < seconds * 10 && ended == 0; waited++) {
        ended = waitpid(pid, &raw, WNOHANG);
        if (ended == 0) usleep(100000);
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
    }
    int status = ended == pid && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, readBytes(folder + "out.txt"), readBytes(folder + "err.txt")};
}

// True once the process catches SIGTERM.
static bool catchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

ProgramRun quitGame(pid_t pid, const std::string& folder, int seconds) {
    for (int tries = 0; tries < seconds * 10 && !catchesTerm(pid); tries++) usleep(100000);
    kill(pid, SIGTERM);
    return finishGame(pid, folder, seconds);
}

ProgramRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                   int seconds, const std::string& program) {
    return finishGame(startGame(args, env, folder, program), folder, seconds);
}
