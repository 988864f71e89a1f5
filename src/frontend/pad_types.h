// What the state record keeps of the game controllers: the open pads and the controls they hold.
// Their functions are in frontend/gamepad.h.
#pragma once
#include <SDL.h>

#include <cstdint>

enum { MaxPads = 8 }; // controllers held open at once; more are left alone

// One control of a pad, as a bit of Pad's held sets.
enum : uint32_t {
    PadLeft = 0x01,
    PadRight = 0x02,
    PadUp = 0x04,
    PadDown = 0x08,
    PadFire = 0x10,   // south button (A)
    PadCancel = 0x20, // east button (B)
    PadStart = 0x40,
    PadBack = 0x80, // Back or Select
};

struct Pad {
    SDL_GameController* controller; // the open controller; none marks a free slot
    SDL_JoystickID id;              // instance id that the controller's events carry
    uint32_t buttons;               // controls held by buttons and the D-pad
    uint32_t stick;                 // directions the left stick is pushed
};
