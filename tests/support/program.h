// Runs the built game as a separate process, for what only the real program shows: its command
// line, its messages and its exit status. A program that dies of a signal, hangs or leaves a
// sanitizer report is described on the test's standard error, whatever the test then checks.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct ProgramRun {
    int status;         // exit status, or -1 when it was ended by a signal or had to be killed
    std::string out;    // all it wrote on the standard output
    std::string err;    // all it wrote on the standard error
    std::string ending; // how it ended, in words: "exit status 0", "killed by SIGSEGV", "hung: ..."
};

// The game this build made.
std::string builtGame();
// Starts the game with args in folder (absolute, ending in '/'), its output going to out.txt and
// err.txt there, in a process group of its own. env changes the environment first: "NAME=value"
// sets, "NAME" alone removes. program is the executable to start, for a copy of the game placed elsewhere.
pid_t startGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                const std::string& program = builtGame());
// Waits for it to end; a hang guard kills it and whatever it started after the given seconds (at
// least three minutes, for a busy machine). Reads back its output.
ProgramRun finishGame(pid_t pid, const std::string& folder, int seconds = 120);
// Quits a game started without --smoke as a desktop would: waits until SDL has turned SIGTERM into a
// quit request, sends it, then finishGame.
ProgramRun quitGame(pid_t pid, const std::string& folder, int seconds = 120);
// Waits until the file (as a started game's err.txt) holds a whole line, for at most the given
// seconds: for a test whose game must get somewhere before it is asked to quit. False if it never does.
bool waitForLine(const std::string& path, int seconds = 180);
// startGame, then finishGame.
ProgramRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                   int seconds = 120, const std::string& program = builtGame());

// Waits for a child this test forked, under a hang guard that kills it after the given seconds (at
// least three minutes).
// Returns waitpid's status (check it with WIFEXITED and WEXITSTATUS), or -1 when it hung and was
// killed; a death by signal or a hang is described on the standard error, named by what.
int waitForChild(pid_t pid, const char* what, int seconds = 120);

// Kills every program startGame started that has not been waited for, and what they started;
// safe in a signal handler, for the tests' own hang guard.
void killStartedPrograms();
