// The preferences and hall of fame kept in arcade.txt: the types, for the state record. Their functions
// are in persist/settings.h.
#pragma once
#include <cstdint>

#include "persist/saved_file_types.h"

// The three bound actions, in the order of `bindings` and of the preferences rows.
enum Binding : int32_t {
    BindLeft,
    BindRight,
    BindFire,
    Bindings,
};

// Scancodes that a binding and the held-key table can hold: 1 .. ScancodeEnd - 1.
enum : int32_t { ScancodeEnd = 512 };
inline bool validScancode(int32_t scancode) { return scancode >= 1 && scancode < ScancodeEnd; }

enum { HallEntries = 10 }; // places in the hall of fame

struct HighScore {
    int32_t score; // points; 0 marks an empty entry
    int32_t wave;  // the wave the game reached
    char name[65]; // NUL-terminated UTF-8, at most 64 bytes
};

struct Settings {
    bool mouseControl;        // steer by mouse (true) or keyboard
    bool soundEffects;        // effects and music on
    bool grayscale;           // draw everything in grey
    int32_t shipModel;        // 0..5
    int32_t bindings[Bindings]; // scancodes for left, right, fire
    HighScore hallOfFame[HallEntries]; // best first, empty entries at the end
    int32_t language;         // 0 = follow the system, 1..6 fixed
};

// What this copy knows of "arcade.txt", so that a save can tell its own changes from another copy's.
struct SaveState {
    Settings known;   // the settings as this copy last read or wrote them
    bool hallCleared; // the hall was cleared since: none of the file's entries stays
    SavedFileState file; // what was said of saving it, and whether it is left alone
};
