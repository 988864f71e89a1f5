/*
 * Plays the part of a person with a controller by means of an SDL virtual joystick. Each change to
 * the pad ends in pump, which polls SDL and passes the events on, so the game has reacted by the
 * time the call returns. The fixture starts the controller code before a case and takes a leftover
 * pad away before shutting it down.
 */
#include "support/pad.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "frontend/event.h"
#include "frontend/gamepad.h"
#include "frontend/scene_change.h"
#include "shell/tick.h"

void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) event(&e);
}

// Device indices can shift as joysticks come and go while the instance id stays, so the index is
// looked up when needed; -1 if none matches.
static int32_t deviceIndexOf(SDL_JoystickID id) {
    for (int32_t i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

void VirtualPad::attach(SDL_JoystickType type) {
    SDL_VirtualJoystickDesc desc = {};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One set bit per button, all SDL_CONTROLLER_BUTTON_MAX of them; the axis mask works alike.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Test Pad";
    desc.Rumble = rumble;
    int32_t index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    id = SDL_JoystickInstanceID(joystick);
    pump();
}

void VirtualPad::detach() {
    SDL_JoystickDetachVirtual(deviceIndexOf(id));
    SDL_JoystickClose(joystick);
    // Tells TearDown that the pad is already gone.
    joystick = nullptr;
    pump();
}

void VirtualPad::set(SDL_GameControllerButton button, bool down) {
    // This only stores the new state; the polling in pump turns it into an event.
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    pump();
}

void VirtualPad::tap(SDL_GameControllerButton button) {
    set(button, true);
    set(button, false);
}

void VirtualPad::stick(SDL_GameControllerAxis axis, int16_t value) {
    SDL_JoystickSetVirtualAxis(joystick, axis, value);
    pump();
}

void Gamepad::SetUp() {
    // The dummy video driver never has the focus that controller events otherwise wait for.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    InputTest::SetUp();
    startPads(nullptr);
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << SDL_GetError();
}

void Gamepad::TearDown() {
    if (pad.joystick) pad.detach();
    closePads();
    InputTest::TearDown();
}

void Gamepad::play() {
    changeScene(SceneTitle);
    keyAction(SDL_SCANCODE_RETURN, true);
    // Puts the timer far enough on that a single tick reaches play, which the assertion below
    // confirms.
    a.game.timer = 179;
    tick();
    ASSERT_EQ(a.game.scene, ScenePlay);
}
