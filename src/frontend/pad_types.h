// What the state record keeps of the game controllers: the open pads and the controls they hold.
// Their functions are in frontend/gamepad.h.
#pragma once
#include <SDL.h>

#include <cstdint>

enum { MaxPads = 8 }; // controllers held open at once; more are left alone

// One control of a pad, as a bit of a held set. The D-pad and the stick steer and move through
// menus, A accepts, B cancels and Start chooses wherever the bindings put fire, pause and leave.
enum : uint32_t {
    PadLeft = 0x01,
    PadRight = 0x02,
    PadUp = 0x04,
    PadDown = 0x08,
    PadFire = 0x10,   // the fire binding (A by default)
    PadCancel = 0x20, // east button (B)
    PadStart = 0x40,
    PadLeave = 0x80,  // the leave binding (Back or Select by default)
    PadAccept = 0x100, // south button (A): chooses in menus, takes a letter on name entry
    PadPause = 0x200,  // the pause binding (Start by default)
};

struct Pad {
    SDL_GameController* controller; // the open controller; none marks a free slot
    SDL_JoystickID id;              // instance id that the controller's events carry
    uint32_t inputs;                // buttons and triggers held, a bit per pad input (options_types.h)
    uint32_t stick;                 // directions the left stick is pushed
};
