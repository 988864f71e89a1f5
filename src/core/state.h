// The one program-state record: it gathers each subsystem's section from that subsystem's type header
// and includes no code of theirs. Every section is zero at start and lives as long as the process.
#pragma once
#include <SDL.h>
#include <cstdint>

#include "assets/art.h"
#include "audio/synth_types.h"
#include "core/screen.h"
#include "frontend/attract_types.h"
#include "frontend/pad_types.h"
#include "frontend/watch_types.h"
#include "game/game_types.h"
#include "online/online_types.h"
#include "persist/options_types.h"
#include "persist/settings_types.h"
#include "replay/recording_types.h"
#include "replay/replay_fault.h"

// The interactive loop's clock (shell and the platform's loop).
struct Loop {
    double seconds;       // time built up toward the next tick
    uint64_t counter;     // performance counter at the last look at the clock
    bool drew;            // the first frame has been drawn
    bool audioPending;    // the sound is to be opened after the first frame
};

// Questions put to the system at start-up, answered by a child process (the platform's).
struct Probes {
    int32_t glChild;      // the child asking if OpenGL is software: process id; -1 no GPU (it is); 0 none
    int32_t glAnswer;     // the pipe its answer comes through
};

// The game controllers (front end).
struct Pads {
    Pad slots[MaxPads];   // open controllers, first free slot
    int32_t active;       // slot + 1 of the controller used last, whose controls count; 0 = none
    char* mappings;       // the text of gamecontrollerdb.txt, for joysticks plugged in later; none without
};

// Recorded runs: the one being made, the one being watched, and the hall's (front end).
struct Replays {
    Recording recording;  // the game being played, step by step
    Recording watched;    // the run being watched
    Watch watch;          // watching a run instead of playing
    int32_t hallPick;     // hall row picked to watch: 0..9 an entry, 10 the last run, -1 none
    uint32_t hallReplays; // bit per hall row that has a replay (bit 10: the last run); read on entering the hall
    uint32_t hallAssisted; // bit per hall row whose replay was played with assists, read with hallReplays
    ReplayFault hallFaults[HallEntries + 1]; // why each hall row's replay cannot be watched (ReplayOk: it can), read with hallReplays
    ReplayFault hallRefusal; // the reason the hall's box says for the row chosen last; ReplayOk: no box
    char* demoPath;       // the demo run shipped beside the packs, for an attract mode without replays (shell)
};

struct State {
    SDL_Window* window;          // the one window (shell)
    SDL_Renderer* renderer;      // the one renderer; owns every texture (shell)
    SDL_Texture* pictures[2][2]; // [grayscale][0 title, 1 hall] (resource pack, replaced by the remastered pack)
    SDL_Texture* backdrop[2];    // remastered backdrop, [0] colour, [1] gray; absent with classic art
    SDL_AudioDeviceID audioDevice; // open audio device, 0 = none (shell)
    Audio audio;                 // synthesiser voices; audio thread, or main thread under the device lock
    SDL_Rect pictureRects[2];    // the title [0] and hall [1] pictures' x and size; each screen places its own y
    Game game;                   // the simulation and the current scene
    Settings settings;           // the persisted preferences and hall of fame
    SDL_Color palette[PaletteColours]; // palette of the resource pack, used while loading
    Sprite art[SpriteIds];       // art table by sprite id
    Glyph glyphs[GlyphSlots];    // font table by glyph slot
    bool grayTwinsPending;       // the remastered art has no gray twins yet (made when grayscale first shows)
    int32_t activeLanguage;      // language in use, 1..6
    uint8_t fontHeight;          // glyph cell height in font pixels
    char* prefPath;              // preference folder ending in a separator, or none (SDL_free at exit)
    const char* dataFolder;      // the player's folder for the packs, tried first: --data-dir or VOID_MAGPIE_DATA (shell)
    SaveState saves;             // what this copy knows of arcade.txt (persistence)
    PlayOptions options;         // the options kept in options.txt (persistence)
    SavedFileState optionsSaved; // what was said of saving options.txt, and whether it is left alone (persistence)
    Probes probes;               // start-up's questions to the system (platform)
    Loop loop;                   // the interactive loop's clock (shell)

    // Front-end state.
    char typedName[65];   // name being typed for the hall of fame, UTF-8, at most 16 code points
    bool fireIntoName;    // the fire key was held as name entry began; its presses type nothing until let go
    bool dropText;        // the text of the key just pressed is not typed (a fire key's at name entry)
    int32_t wheelLetter;  // the letter a pad points at on name entry: an index into the language's alphabet
    int32_t mouseX;       // last mouse position in logical pixels
    int32_t mouseY;
    int32_t menuCursor;   // highlighted menu item
    int32_t rebinding;    // -1, or the row waiting for its key: 0..2 left, right, fire on the preferences, a Control on the CONTROLS page
    int32_t controlSlot;  // the key of a CONTROLS row picked, 0 the first, 1 the second
    bool mouseDown;       // left button held
    bool quitRequested;   // ends the main loop
    bool confirmClear;    // CLEAR HIGH SCORES armed for a second activation
    bool mouseSteering;   // the mouse moved or clicked since the keyboard last steered
    bool touchHeld;       // a finger is down that steers in play, and fires too with TOUCH: FOLLOW (frontend/touch_input.cpp)
    int64_t touchFinger;  // that finger's id
    bool touchFiring;     // a finger is down on the drawn FIRE area (TOUCH: BUTTONS)
    int64_t touchFireFinger; // that finger's id
    int32_t touchFireTicks;  // ticks a firing finger has been down, for its repeated presses
    bool touchShown;      // a finger was used since the last key or pad: the touch buttons show
    bool firePressed;     // a fire press arrived since the last tick
    bool keys[ScancodeEnd]; // held state per scancode
    int32_t pausedScene;  // scene and timer saved by the pause
    int32_t pausedTimer;
    int32_t idleTicks;    // ticks the title has waited without input, toward the attract mode
    Attract attract;      // the attract mode's turns (frontend/attract.cpp)
    int32_t practiceWave; // the wave NEW GAME starts at: 0 or 1 a whole game, 2..14 practice (title)
    Replays replays;      // recorded runs (front end)
    Pads pads;            // game controllers (front end)
    Online online;        // the score server's client: seeds, runs sent, the server's board (online)
};

extern State a;
// Smoke mode's capture file prefix: one of the program's arguments, or none.
extern const char* capturePrefix;

// Puts the whole state back to zero (tests use it between cases).
void resetState();
