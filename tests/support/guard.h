// What every test program runs under: an environment of its own, so no test reaches the desktop
// it was started from, and a hang guard that names the case that hung.
#pragma once
#include <string>

// Gives this process (and every program it starts) a fresh runtime folder and no D-Bus session:
// the desktop's sockets stay out of reach, SDL has nothing to complain about on the standard
// error, and libdbus never forks a bus launcher while another thread holds a lock.
void isolateTestProcess();
// Ends the process with a report naming the case, unless it is armed again within the given
// seconds (0 disarms it).
void armHangGuard(const std::string& testName, int seconds);
