#include "frontend/gamepad.h"

#include <cstdlib>

#include "core/state.h"
#include "frontend/controller_db.h"
#include "frontend/controls.h"
#include "frontend/menu_action.h"
#include "frontend/play_screen.h"
#include "frontend/rebind.h"
#include "frontend/screens.h"
#include "frontend/watch.h"
#include "game/scene.h"

enum {
    StickPush = 8192,    // a quarter of the stick's travel
    StickRelease = 6144, // a little less, so a stick resting near the edge does not flicker
};

// What a button means wherever the bindings put fire, pause and leave.
static uint32_t fixedControls(int32_t input) {
    switch (input) {
    case SDL_CONTROLLER_BUTTON_A: return PadAccept;
    case SDL_CONTROLLER_BUTTON_B: return PadCancel;
    case SDL_CONTROLLER_BUTTON_START: return PadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadDown;
    }
    return 0;
}

static uint32_t boundControls(int32_t input) {
    switch (padInputControl(input)) {
    case ControlPadFire: return PadFire;
    case ControlPadPause: return PadPause;
    case ControlPadLeave: return PadLeave;
    }
    return 0;
}

uint32_t padControls(int32_t input) {
    return fixedControls(input) | boundControls(input);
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

static uint32_t controlActions(uint32_t control) {
    switch (control) {
    case PadLeft: return ActionLeft;
    case PadRight: return ActionRight;
    case PadUp: return ActionUp;
    case PadDown: return ActionDown;
    case PadFire: return ActionFire;
    case PadCancel: return ActionBack | ActionErase;
    case PadStart: return ActionChoose;
    case PadLeave: return ActionLeave;
    case PadAccept: return ActionChoose | ActionPick;
    case PadPause: return ActionPause;
    }
    return 0;
}

uint32_t padActions(uint32_t controls) {
    uint32_t actions = 0;
    for (uint32_t control = 1; control <= PadPause; control <<= 1)
        if (controls & control) actions |= controlActions(control);
    return actions;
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

static uint32_t heldOn(const Pad* pad) {
    uint32_t held = pad->stick;
    for (int32_t input = 0; input < PadInputs; input++)
        if (pad->inputs & (1u << input)) held |= padControls(input);
    return held;
}

// Every control that went down acts once, as a fresh key press does, all of one press together; a
// press also makes this pad the one whose held controls steer.
static void changed(int32_t slot, uint32_t before) {
    uint32_t pressed = heldOn(&a.pads.slots[slot]) & ~before;
    if (!pressed) return;
    a.pads.active = slot + 1;
    if ((pressed & PadFire) && a.game.scene == ScenePlay) a.firePressed = true;
    screenAction(padActions(pressed), false);
}

// A button or trigger went down or up. While a run is watched its presses belong to the watcher,
// and a waiting capture takes the press instead of the screen.
static void input(int32_t slot, int32_t which, bool down) {
    Pad* pad = &a.pads.slots[slot];
    uint32_t bit = 1u << which;
    if (down == ((pad->inputs & bit) != 0)) return;
    uint32_t before = heldOn(pad);
    pad->inputs ^= bit;
    if (!down) changed(slot, before);
    else if (a.replays.watch.on && a.replays.watch.attract) stopWatching();
    else if (a.replays.watch.on) watchAction(padActions(padControls(which)));
    else if (capturingPad()) capturePadInput(which);
    else changed(slot, before);
}

static void button(const SDL_ControllerButtonEvent* e) {
    int32_t slot = slotOf(e->which);
    if (slot < 0 || e->button >= PadButtonCount) return;
    input(slot, e->button, e->state == SDL_PRESSED);
}

enum {
    TriggerPush = 16384,   // half the trigger's travel
    TriggerRelease = 8192, // a quarter, so a trigger resting half-way does not flicker
};

// A trigger counts as a button: pulled past half way it is down, let back under a quarter up.
static void trigger(int32_t slot, int32_t which, int32_t value) {
    bool down = (a.pads.slots[slot].inputs >> which) & 1u;
    if (value >= TriggerPush) down = true;
    else if (value < TriggerRelease) down = false;
    input(slot, which, down);
}

static void axis(const SDL_ControllerAxisEvent* e) {
    int32_t slot = slotOf(e->which);
    if (slot < 0) return;
    if (e->axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) trigger(slot, PadTriggerLeft, e->value);
    if (e->axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) trigger(slot, PadTriggerRight, e->value);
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
        pad.inputs = 0;
        pad.stick = 0;
    }
}

uint32_t padHeld() {
    return a.pads.active ? heldOn(&a.pads.slots[a.pads.active - 1]) : 0;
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
