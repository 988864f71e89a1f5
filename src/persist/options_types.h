// The options kept in options.txt: the types, for the state record. Their functions are in persist/options.h.
#pragma once
#include <cstdint>

#include "persist/option_list.h"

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

// The plain options, one each of persist/option_list.h, in its order.
enum OptionField : int32_t {
#define OPTION_FIELD_NAME(type, member, name, ...) Field##name,
    PLAY_OPTIONS(OPTION_FIELD_NAME, OPTION_FIELD_NAME)
#undef OPTION_FIELD_NAME
    PlainOptions,
};

struct PlayOptions {
    // the plain options, each said in persist/option_list.h
#define OPTION_MEMBER(type, member, ...) type member;
    PLAY_OPTIONS(OPTION_MEMBER, OPTION_MEMBER)
#undef OPTION_MEMBER
    char server[ServerBytes]; // the score server's address ("http://host:port"); empty: none, so never online
    int32_t keys[KeyControls][KeySlots]; // scancodes, 0 for none; [left, right, fire][0] stay 0: arcade.txt's bindings hold them
    int32_t padInputs[PadControls];      // the pad's input of each pad action, by Control - KeyControls
};
