#include "frontend/gamepad.h"

#include <cstdlib>

#include "core/state.h"
#include "frontend/controller_db.h"
#include "frontend/menu_action.h"
#include "frontend/play_screen.h"
#include "frontend/screens.h"
#include "game/scene.h"

enum {
    StickPush = 8192,    // a quarter of the stick's travel
    StickRelease = 6144, // a little less, so a stick resting near the edge does not flicker
};

uint32_t padControl(int32_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadFire;
    case SDL_CONTROLLER_BUTTON_B: return PadCancel;
    case SDL_CONTROLLER_BUTTON_START: return PadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return PadBack;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadDown;
    }
    return 0;
}

uint32_t stickDirections(uint32_t held, int32_t axis, int32_t value) {
    uint32_t negative = axis == 0 ? PadLeft : PadUp;
    uint32_t positive = axis == 0 ? PadRight : PadDown;
    uint32_t mine = held & (negative | positive);
    if (value <= -StickPush) mine = negative;
    else if (value >= StickPush) mine = positive;
    else if (value > -StickRelease && value < StickRelease) mine = 0;
    return (held & ~(negative | positive)) | mine;
}

uint32_t padActions(uint32_t control) {
    switch (control) {
    case PadLeft: return ActionLeft;
    case PadRight: return ActionRight;
    case PadUp: return ActionUp;
    case PadDown: return ActionDown;
    case PadFire: return ActionChoose | ActionFire | ActionPick;
    case PadCancel: return ActionBack | ActionErase;
    case PadStart: return ActionChoose | ActionPause;
    case PadBack: return ActionLeave;
    }
    return 0;
}

static int32_t slotOf(SDL_JoystickID id) {
    for (int32_t i = 0; i < MaxPads; i++)
        if (a.pads.slots[i].controller && a.pads.slots[i].id == id) return i;
    return -1;
}

static int32_t freeSlot() {
    for (int32_t i = 0; i < MaxPads; i++)
        if (!a.pads.slots[i].controller) return i;
    return -1;
}

// A pad connected while none is in use is taken up at once, so pulling it out pauses the game
// even before its first button.
static void connect(int32_t deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || slotOf(id) >= 0) return;
    int32_t slot = freeSlot();
    if (slot < 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    a.pads.slots[slot] = Pad{controller, id, 0, 0};
    if (a.pads.active == 0) a.pads.active = slot + 1;
}

static void disconnect(SDL_JoystickID id) {
    int32_t slot = slotOf(id);
    if (slot < 0) return;
    SDL_GameControllerClose(a.pads.slots[slot].controller);
    a.pads.slots[slot] = Pad{};
    if (a.pads.active != slot + 1) return;
    a.pads.active = 0;
    pausePlay();
}

static uint32_t heldOn(const Pad* pad) { return pad->buttons | pad->stick; }

// Every control that went down acts once, as a fresh key press does; a press also makes this
// pad the one whose held controls steer.
static void changed(int32_t slot, uint32_t before) {
    uint32_t pressed = heldOn(&a.pads.slots[slot]) & ~before;
    if (!pressed) return;
    a.pads.active = slot + 1;
    for (uint32_t control = 1; control <= PadBack; control <<= 1) {
        if (!(pressed & control)) continue;
        if (control == PadFire && a.game.scene == ScenePlay) a.firePressed = true;
        screenAction(padActions(control), false);
    }
}

static void button(const SDL_ControllerButtonEvent* e) {
    int32_t slot = slotOf(e->which);
    uint32_t control = padControl(e->button);
    if (slot < 0 || !control) return;
    Pad* pad = &a.pads.slots[slot];
    uint32_t before = heldOn(pad);
    if (e->state == SDL_PRESSED) pad->buttons |= control;
    else pad->buttons &= ~control;
    changed(slot, before);
}

static void axis(const SDL_ControllerAxisEvent* e) {
    int32_t slot = slotOf(e->which);
    if (slot < 0) return;
    if (e->axis != SDL_CONTROLLER_AXIS_LEFTX && e->axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Pad* pad = &a.pads.slots[slot];
    uint32_t before = heldOn(pad);
    pad->stick = stickDirections(pad->stick, e->axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1, e->value);
    changed(slot, before);
}

void padEvent(const SDL_Event* e) {
    switch (e->type) {
    case SDL_JOYDEVICEADDED:
        // A mapping added now brings no connection event of its own; connect skips what is open.
        addControllerMappings(e->jdevice.which);
        if (SDL_IsGameController(e->jdevice.which)) connect(e->jdevice.which);
        break;
    case SDL_CONTROLLERDEVICEADDED: connect(e->cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: disconnect(e->cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: button(&e->cbutton); break;
    case SDL_CONTROLLERAXISMOTION: axis(&e->caxis); break;
    }
}

void releasePads() {
    for (Pad& pad : a.pads.slots) {
        pad.buttons = 0;
        pad.stick = 0;
    }
}

uint32_t padHeld() {
    return a.pads.active ? heldOn(&a.pads.slots[a.pads.active - 1]) : 0;
}

void padRumble(uint32_t sounds) {
    if (!a.options.rumble || !a.pads.active) return;
    SDL_GameController* controller = a.pads.slots[a.pads.active - 1].controller;
    if (!controller || !SDL_GameControllerHasRumble(controller)) return;
    if (sounds & SoundShipLost) SDL_GameControllerRumble(controller, 0xC000, 0xFFFF, 450);
    else if (sounds & SoundExtraShip) SDL_GameControllerRumble(controller, 0x3000, 0x6000, 250);
}

void startPads(FILE* mappings) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (mappings) std::fclose(mappings);
        return;
    }
    // SDL reads its own database and SDL_GAMECONTROLLERCONFIG; the file adds to both.
    if (mappings) loadControllerMappings(mappings);
    // A controller plugged in before start whose mapping came only from that file gets no
    // connection event, so everything present is looked at once; connect skips what is open.
    for (int32_t i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_IsGameController(i)) connect(i);
}

void closePads() {
    for (Pad& pad : a.pads.slots) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        pad = Pad{};
    }
    a.pads.active = 0;
    freeControllerMappings();
}
