// Runs the built game as a separate process, for what only the real program shows: its command
// line, its messages and its exit status.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct ProgramRun {
    int status;      // exit status, or -1 when it was ended by a signal or had to be killed
    std::string out; // all it wrote on the standard output
    std::string err; // all it wrote on the standard error
};

// The game this build made.
std::string builtGame();
// Starts the game with args in folder (absolute, ending in '/'), its output going to out.txt and
// err.txt there. env changes the environment first: "NAME=value" sets, "NAME" alone removes.
// program is the executable to start, for a copy of the game placed elsewhere.
pid_t startGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                const std::string& program = builtGame());
// Waits for it to end; a hang guard kills it after the given seconds. Reads back its output.
ProgramRun finishGame(pid_t pid, const std::string& folder, int seconds = 120);
// Quits a game started without --smoke as a desktop would: waits until SDL has turned SIGTERM into a
// quit request, sends it, then finishGame.
ProgramRun quitGame(pid_t pid, const std::string& folder, int seconds = 120);
// startGame, then finishGame.
ProgramRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
                   int seconds = 120, const std::string& program = builtGame());
