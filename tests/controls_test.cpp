// The CONTROLS page: every action bound through real key and virtual pad events, then played with.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/controls.h"
#include "frontend/layout.h"
#include "frontend/scene_change.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "shell/tick.h"
#include "support/pad.h"

namespace {

enum Device { Key, Button, Trigger };

// A key (scancode), a pad button or a pad trigger (SDL axis).
struct Press {
    Device device;
    int32_t code;
};

// What a press held down did in play: the steering and fire bits of the input word, and the scene.
struct Outcome {
    uint64_t bits;
    int32_t scene;
    bool operator==(const Outcome& o) const { return bits == o.bits && scene == o.scene; }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) { return out << o.bits << " scene " << o.scene; }

class Controls : public Gamepad {
protected:
    void SetUp() override {
        Gamepad::SetUp();
        pad.attach();
    }
    void down(Press p, bool held) {
        switch (p.device) {
        case Key:
            if (held) pressKey(p.code);
            else releaseKey(p.code);
            return;
        case Button: pad.set(static_cast<SDL_GameControllerButton>(p.code), held); return;
        case Trigger: pad.stick(static_cast<SDL_GameControllerAxis>(p.code), held ? 32767 : -32768); return;
        }
    }
    Outcome played(Press p) {
        play();
        down(p, true);
        Outcome o = {readControls() & (InputLeft | InputRight | InputFire), a.game.scene};
        down(p, false);
        return o;
    }
};

} // namespace

// Each case starts from RESET TO DEFAULTS on the page, picks a row and its key with the arrows,
// starts the capture with Return and presses what it waits for; then the new press and the old one
// are tried in play.
TEST_F(Controls, EveryActionRebindsOnKeysAndPads) {
    const Press space = {Key, SDL_SCANCODE_SPACE};
    const struct Case {
        const char* what;
        int32_t row, slot;
        Press capture;
        Press probe;
        Outcome want;
        Press old;
        Outcome oldWant;
    } cases[] = {
        {"a second key", ControlFire, 1, {Key, SDL_SCANCODE_F}, {Key, SDL_SCANCODE_F}, {InputFire, ScenePlay}, space,
         {InputFire, ScenePlay}},
        {"a key of another action swaps", ControlLeft, 0, {Key, SDL_SCANCODE_X}, {Key, SDL_SCANCODE_X},
         {InputLeft, ScenePlay}, {Key, SDL_SCANCODE_Z}, {InputRight, ScenePlay}},
        {"pause on a second key", ControlPause, 1, {Key, SDL_SCANCODE_Q}, {Key, SDL_SCANCODE_Q}, {0, ScenePause},
         {Key, SDL_SCANCODE_P}, {0, ScenePause}},
        {"leave moved off Escape", ControlLeave, 0, {Key, SDL_SCANCODE_L}, {Key, SDL_SCANCODE_L}, {0, SceneTitle},
         {Key, SDL_SCANCODE_ESCAPE}, {0, ScenePlay}},
        {"Escape cancels", ControlFire, 0, {Key, SDL_SCANCODE_ESCAPE}, space, {InputFire, ScenePlay},
         {Key, SDL_SCANCODE_ESCAPE}, {0, SceneTitle}},
        {"a pad button", ControlPadFire, 0, {Button, SDL_CONTROLLER_BUTTON_X}, {Button, SDL_CONTROLLER_BUTTON_X},
         {InputFire, ScenePlay}, {Button, SDL_CONTROLLER_BUTTON_A}, {0, ScenePlay}},
        {"a trigger", ControlPadPause, 0, {Trigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
         {Trigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}, {0, ScenePause}, {Button, SDL_CONTROLLER_BUTTON_START},
         {0, ScenePlay}},
        {"a pad button of another action swaps", ControlPadLeave, 0, {Button, SDL_CONTROLLER_BUTTON_A},
         {Button, SDL_CONTROLLER_BUTTON_A}, {0, SceneTitle}, {Button, SDL_CONTROLLER_BUTTON_BACK},
         {InputFire, ScenePlay}},
        {"Escape cancels a pad's capture", ControlPadFire, 0, {Key, SDL_SCANCODE_ESCAPE},
         {Button, SDL_CONTROLLER_BUTTON_A}, {InputFire, ScenePlay}, {Button, SDL_CONTROLLER_BUTTON_BACK},
         {0, SceneTitle}},
    };
    const PlayOptions defaults = defaultOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changeScene(SceneControls);
        tapKey(SDL_SCANCODE_UP);
        tapKey(SDL_SCANCODE_UP);
        ASSERT_EQ(a.menuCursor, ControlsReset);
        tapKey(SDL_SCANCODE_RETURN);
        EXPECT_EQ(std::memcmp(a.options.keys, defaults.keys, sizeof defaults.keys), 0);
        EXPECT_EQ(std::memcmp(a.options.padInputs, defaults.padInputs, sizeof defaults.padInputs), 0);
        EXPECT_EQ(boundKey(ControlLeft, 0), SDL_SCANCODE_Z);

        a.menuCursor = c.row;
        tapKey(c.slot ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT);
        tapKey(SDL_SCANCODE_RETURN);
        ASSERT_EQ(a.rebinding, c.row);
        down(c.capture, true);
        down(c.capture, false);
        EXPECT_EQ(a.rebinding, -1);

        EXPECT_EQ(played(c.probe), c.want);
        EXPECT_EQ(played(c.old), c.oldWant);
    }
}

// arcade.txt keeps LEFT, RIGHT and FIRE's first keys in the format older versions read: it is not
// written while only options.txt's bindings change, and a change of its own keys rewrites the one field.
TEST_F(Controls, ArcadeKeepsItsBytesAndOptionsTakeTheRest) {
    const std::string arcade = "VM3 1 1 0 2 29 27 44 3\n5000 7 ZO\xc3\x89\n";
    writeBytes(path("arcade.txt"), arcade);
    loadSettings();
    loadOptions();
    settleControls();
    changeScene(SceneControls);
    a.menuCursor = ControlFire;
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_F);
    a.menuCursor = ControlPadFire;
    tapKey(SDL_SCANCODE_RETURN);
    pad.stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    pad.stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    EXPECT_EQ(readBytes(path("arcade.txt")), arcade);
    save();
    EXPECT_EQ(readBytes(path("arcade.txt")), arcade);
    std::string options = readBytes(path("options.txt"));
    EXPECT_NE(options.find("\nkey-fire-2 9\n"), std::string::npos) << options;
    EXPECT_NE(options.find("\npad-fire lefttrigger\n"), std::string::npos) << options;

    // RIGHT's first key onto Z swaps it with LEFT's, in arcade.txt's own fields.
    a.menuCursor = ControlRight;
    tapKey(SDL_SCANCODE_LEFT);
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_Z);
    EXPECT_EQ(readBytes(path("arcade.txt")), "VM3 1 1 0 2 27 29 44 3\n5000 7 ZO\xc3\x89\n");
    // FIRE's empty second key cannot take LEFT's first: arcade.txt needs one for each.
    a.menuCursor = ControlFire;
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_F); // back where it was: nothing to swap
    EXPECT_EQ(a.rebinding, -1);
    a.options.keys[ControlFire][1] = 0;
    tapKey(SDL_SCANCODE_RETURN);
    tapKey(SDL_SCANCODE_X);
    EXPECT_EQ(a.rebinding, ControlFire);
    EXPECT_EQ(boundKey(ControlLeft, 0), SDL_SCANCODE_X);
    tapKey(SDL_SCANCODE_ESCAPE);

    a.menuCursor = ControlsReset;
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(readBytes(path("arcade.txt")), arcade);
}

// What a file holds twice, the first slot keeps: arcade.txt's keys before options.txt's, as older
// versions meant them (fire on the Left arrow stops the arrow steering).
TEST_F(Controls, AKeyInTwoSlotsCountsOnce) {
    a.settings.bindings[BindFire] = SDL_SCANCODE_LEFT;
    a.options.padInputs[ControlPadLeave - KeyControls] = SDL_CONTROLLER_BUTTON_A;
    EXPECT_EQ(keyControl(SDL_SCANCODE_LEFT), ControlFire);
    settleControls();
    EXPECT_EQ(boundKey(ControlLeft, 1), 0);
    EXPECT_EQ(a.options.padInputs[ControlPadLeave - KeyControls], SDL_CONTROLLER_BUTTON_BACK);
    char names[64];
    controlNames(ControlLeft, names, sizeof names);
    EXPECT_STREQ(names, "Z");
    controlNames(ControlRight, names, sizeof names);
    EXPECT_STREQ(names, "X/RIGHT");
    EXPECT_STREQ(controlName(ControlPadPause, 0), "START");
}
