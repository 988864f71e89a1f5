// Virtual game controllers for the input tests, and a fixture with the controller subsystem up.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "support/input.h"

// Hands every queued platform event to the game, as the main loop does; polling also lets SDL
// read the virtual controllers' new state.
void pump();

// A controller on SDL's virtual joystick driver, driven through the joystick layer, so the game
// sees the same controller events a real one makes.
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    int(SDLCALL* rumble)(void*, Uint16, Uint16) = nullptr; // set before attach: a pad that can rumble

    void attach(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    void detach();
    // With the buttons numbered as SDL's controller buttons, the automatic mapping is one to one.
    void set(SDL_GameControllerButton button, bool down);
    void tap(SDL_GameControllerButton button);
    // Sets an axis of the joystick: a stick's, or a trigger's (-32768 let go .. 32767 pulled all the way).
    void stick(SDL_GameControllerAxis axis, int16_t value);
};

// The title screen with the controller subsystem up and, when a case attaches it, a virtual pad.
class Gamepad : public InputTest {
protected:
    VirtualPad pad;
    void SetUp() override;
    void TearDown() override;
    // A game begun from the title as NEW GAME does, moved on to play.
    void play();
};
