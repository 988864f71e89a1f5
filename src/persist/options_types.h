// The options kept in options.txt: the types, for the state record. Their functions are in persist/options.h.
#pragma once
#include <cstdint>

enum { VolumeSteps = 10 }; // a volume runs from 0, silent, to VolumeSteps, full
enum { ServerBytes = 256 }; // a score server's address, NUL included
enum { MostSlowSteps = 5 }; // the slowest game speed takes this many tenths off: 50 %

// How full screen fits the 4:3 picture to the screen.
enum Scaling : int32_t {
    ScalingSharp, // whole steps only, so every art pixel stays the same size
    ScalingFill,  // the largest 4:3 picture the screen holds
    ScalingByArt, // none chosen yet: fill with the remastered art, sharp with the classic; options.txt
                  // then has no scaling line, so a choice saved before is never taken for this
};

// What a finger does in play.
enum TouchControl : int32_t {
    TouchFollow,  // the ship follows the finger's x and fires while it is down
    TouchButtons, // the ship follows the finger without firing; a drawn FIRE area fires
};

// The actions that can be bound, in the order of the CONTROLS page: the keyboard's, each on a first
// and a second key, then the pad's, each on one button or trigger. The first keys of left, right and
// fire are arcade.txt's bindings; every other binding is kept here.
enum Control : int32_t {
    ControlLeft,
    ControlRight,
    ControlFire,
    ControlPause,
    ControlLeave,
    ControlFullscreen,
    ControlPadFire,
    ControlPadPause,
    ControlPadLeave,
    Controls,
    KeyControls = ControlPadFire,        // the keyboard's come first
    PadControls = Controls - KeyControls, // then the pad's
};

enum { KeySlots = 2 }; // a first and a second key for each keyboard action

// A pad's input for a binding: SDL's controller buttons by number, then the two triggers.
enum : int32_t {
    PadButtonCount = 21,
    PadTriggerLeft = PadButtonCount,
    PadTriggerRight,
    PadInputs,
};

struct PlayOptions {
    int32_t musicVolume;   // 0..VolumeSteps
    int32_t effectsVolume; // 0..VolumeSteps
    bool fullscreen;       // start in full screen
    int32_t scaling;       // Scaling
    bool rumble;           // a pad that can rumble does on the ship's loss and on an extra ship
    int32_t reachedWave;   // the furthest wave a game has reached, where practice may start: 1..14
    int32_t touch;         // TouchControl
    bool online;           // ONLINE HALL: seeds from the score server, runs sent to it, its board in the hall
    char server[ServerBytes]; // the score server's address ("http://host:port"); empty: none, so never online
    int32_t keys[KeyControls][KeySlots]; // scancodes, 0 for none; [left, right, fire][0] stay 0: arcade.txt's bindings hold them
    int32_t padInputs[PadControls];      // the pad's input of each pad action, by Control - KeyControls
    int32_t slowSteps;     // GAME SPEED: tenths taken off the 60 steps a second, 0 (100 %) .. MostSlowSteps (50 %)
    bool autoFire;         // AUTO FIRE: held fire fires again as soon as the laser allows
    bool fewerFlashes;     // FEWER FLASHES: no flash of the whole screen, no white peak in explosions
};
