// The game as a score server's client, when ONLINE HALL is on: a new game's seed from the server, the
// run sent when it ends (kept in the outbox until an answer says what became of it), and the server's
// board for the hall's ONLINE page. Every request is made through platform/net.h and answered in a
// later frame; nothing here waits.
#pragma once
#include <cstdint>

// ONLINE HALL is on and options.txt names a server.
bool onlineOn();
// When the online hall is on: the player's key, the record of their runs and the outbox's sending,
// once a run. Called at start and when ONLINE HALL is switched on.
void startOnline();
// NEW GAME: asks the server for the run's seed and true, when the online hall is on and the game is
// a whole one; the game then begins when the seed comes or, two seconds on, with a local seed.
bool askSeed(bool skipHyperspace, int32_t wave);
// NEW GAME is waiting for the server's seed.
bool seedAwaited();
// Stops waiting for the seed; the run is not played.
void dropSeed();
// Once a tick: the seed's wait is counted.
void onlineTick();
// Once a frame: the answers that came are taken, and the outbox sends what waits in it.
void onlinePoll();
// The run just ended goes to the server under name (as typed, UTF-8) when the server opened it: into
// the outbox first, then sent. Nothing for a run played with a local seed, or handed already.
void sendRun(const char* name);
// The ONLINE page asks for the server's board and for the verdicts on the player's runs.
void askBoard();
// At exit: requests under way end; the outbox keeps whatever was not answered.
void stopOnline();
