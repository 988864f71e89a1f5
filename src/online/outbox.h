// What the client keeps in the preference folder: the player's key ("player.key"), the runs waiting to
// be sent ("outbox-<n>.run", one file each, so that none is lost to a crash or a server that is down)
// and the player's runs with their verdicts ("online-runs.txt"). Every file is written whole through a
// temporary of its own and replaced in one step.
#pragma once
#include <cstddef>
#include <cstdint>

#include "online/online_types.h"

enum { OutgoingNameBytes = 64 * 3 + 1 }; // a name of at most 64 bytes, percent-encoded

// A run waiting to be sent: what PUT /api/runs/{id} needs.
struct Outgoing {
    char id[RunIdBytes];
    char token[RunTokenBytes];
    char name[OutgoingNameBytes]; // percent-encoded, as it goes into the address
    uint8_t* bytes;               // the replay file's bytes
    size_t size;
};

// The key kept in the folder, or a new one from the system's random source, kept there (none kept
// without a folder); false when no key could be made.
bool playerKey(const char* folder, char* key, size_t room);
// Writes the run as the first free "outbox-<n>.run": its number, or 0 when it could not be written.
int32_t writeOutbox(const char* folder, const Outgoing* run);
// Reads "outbox-<number>.run"; its bytes are the caller's to free. False when there is none or it is
// not one whole (a damaged file is deleted and said in one line).
bool readOutbox(const char* folder, int32_t number, Outgoing* run);
void removeOutbox(const char* folder, int32_t number);
// The player's runs as kept; no runs when there is no file or it is not one.
void loadOwnRuns(const char* folder, OwnRun* runs);
void saveOwnRuns(const char* folder, const OwnRun* runs);
// Deletes the temporaries of these files that a process ending mid-write left.
void removeOnlineLeftovers(const char* folder);
