#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frontend/controller_db.h"
#include "frontend/event.h"
#include "frontend/gamepad.h"
#include "frontend/scene_change.h"
#include "frontend/name_entry.h"
#include "frontend/screens.h"
#include "persist/options.h"
#include "shell/locate.h"
#include "shell/tick.h"
#include "support/input.h"
#include "support/pad.h"
#include "text/catalog.h"

static bool has(uint64_t word, uint64_t bit) { return (word & bit) != 0; }

TEST(PadMapping, ButtonsAndStickBecomeControls) {
    a.options = defaultOptions();
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_A), PadAccept | PadFire);
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_B), PadCancel);
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_BACK), PadLeave);
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_START), PadStart | PadPause);
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_DPAD_UP), PadUp);
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_X), 0u);
    EXPECT_EQ(padControls(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 0u);
    EXPECT_EQ(padControls(PadTriggerRight), 0u);

    // A quarter of the travel pushes, under three sixteenths lets go, in between nothing changes.
    struct Case {
        uint32_t held;
        int32_t axis, value;
        uint32_t result;
    } cases[] = {
        {0, 0, 8191, 0},
        {0, 0, 8192, PadRight},
        {0, 0, -8192, PadLeft},
        {0, 1, -32768, PadUp},
        {0, 1, 32767, PadDown},
        {PadRight, 0, 7000, PadRight},
        {0, 0, 7000, 0},
        {PadRight, 0, 6143, 0},
        {PadRight, 0, -9000, PadLeft},
        {PadLeft | PadUp, 0, 0, PadUp},
        {PadLeft | PadDown, 1, -20000, PadLeft | PadUp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stickDirections(c.held, c.axis, c.value), c.result) << c.held << " " << c.axis << " " << c.value;
}

// What a press changed, as far as the screens go.
static std::tuple<int32_t, int32_t, int32_t, bool, int32_t, int32_t> outcome() {
    return {a.game.scene, a.menuCursor, a.rebinding, a.quitRequested, a.practiceWave, a.settings.shipModel};
}

// A pad control does what the key it stands for does in each scene, from the same state: the pad
// and the keyboard reach the screens as the same menu actions.
TEST_F(Gamepad, EachPressDoesWhatItsKeyDoesThere) {
    const int32_t fire = a.settings.bindings[BindFire];
    struct Case {
        int32_t scene;
        bool capturing;
        uint32_t control;
        int32_t key; // 0: the press changes nothing
    } cases[] = {
        {ScenePlay, false, PadStart | PadPause, SDL_SCANCODE_P},
        {ScenePlay, false, PadLeave, SDL_SCANCODE_ESCAPE},
        {ScenePlay, false, PadCancel, 0},
        {ScenePlay, false, PadLeft, 0},
        {ScenePause, false, PadStart | PadPause, SDL_SCANCODE_P},
        {ScenePause, false, PadAccept | PadFire, fire},
        {SceneGameOver, false, PadAccept | PadFire, fire},
        {SceneGameOver, false, PadStart | PadPause, SDL_SCANCODE_RETURN},
        {SceneGameOver, false, PadUp, 0},
        {SceneNameEntry, false, PadStart | PadPause, SDL_SCANCODE_RETURN},
        {SceneNameEntry, false, PadLeave, 0},
        {SceneTitle, false, PadAccept | PadFire, SDL_SCANCODE_RETURN},
        {SceneTitle, false, PadCancel, SDL_SCANCODE_ESCAPE},
        {SceneTitle, false, PadLeave, 0},
        {SceneTitle, false, PadDown, SDL_SCANCODE_DOWN},
        {ScenePrefs, false, PadRight, SDL_SCANCODE_RIGHT},
        {ScenePrefs, false, PadDown, SDL_SCANCODE_DOWN},
        {ScenePrefs, false, PadAccept | PadFire, SDL_SCANCODE_RETURN},
        {ScenePrefs, true, PadAccept | PadFire, 0},
        {ScenePrefs, true, PadDown, 0},
        {ScenePrefs, true, PadCancel, SDL_SCANCODE_ESCAPE},
        {SceneHall, false, PadCancel, SDL_SCANCODE_ESCAPE},
        {SceneOptions, false, PadCancel, SDL_SCANCODE_ESCAPE},
    };
    static State before;
    for (const Case& c : cases) {
        play();
        if (c.scene == ScenePause) keyAction(SDL_SCANCODE_P, false);
        else if (c.scene != ScenePlay) changeScene(c.scene);
        if (c.capturing) a.rebinding = BindLeft;
        before = a;
        auto unchanged = outcome();
        screenAction(padActions(c.control), false);
        auto byPad = outcome();
        a = before;
        if (c.key) keyAction(c.key, false);
        EXPECT_EQ(byPad, c.key ? outcome() : unchanged) << c.scene << " " << c.control;
        a = before;
        SDL_StopTextInput();
        changeScene(SceneTitle);
    }
}

TEST_F(Gamepad, SteersAndFiresThroughTheInputWord) {
    pad.attach();
    EXPECT_EQ(a.pads.active, 1);
    play();

    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(has(readControls(), InputLeft));
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_FALSE(has(readControls(), InputLeft));

    // Inside the dead zone the ship stays; past it the stick steers like the key.
    pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 6000);
    EXPECT_EQ(readControls() & (InputLeft | InputRight), 0u);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    uint64_t word = readControls();
    EXPECT_TRUE(has(word, InputRight));
    EXPECT_FALSE(has(word, InputMouse));
    pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 0);

    // A tap between two ticks still fires once, as a key tap does.
    pad.tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(has(readControls(), InputFire));
    EXPECT_FALSE(has(readControls(), InputFire));
    pad.set(SDL_CONTROLLER_BUTTON_A, true);
    tick();
    bool shot = false;
    for (const Shot& s : a.game.shots) shot = shot || s.active;
    EXPECT_TRUE(shot);
    pad.set(SDL_CONTROLLER_BUTTON_A, false);
}

TEST_F(Gamepad, PlayedWithThePadTheWordsAreTheKeysWords) {
    pad.attach();
    play();
    a.settings.mouseControl = true;
    a.mouseSteering = true;
    a.mouseX = 300;
    uint64_t byKeys[3], byPad[3];
    pressKey(SDL_SCANCODE_Z);
    pressKey(SDL_SCANCODE_SPACE);
    byKeys[0] = readControls();
    releaseKey(SDL_SCANCODE_Z);
    byKeys[1] = readControls();
    releaseKey(SDL_SCANCODE_SPACE);
    byKeys[2] = readControls();

    a.mouseSteering = true;
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.set(SDL_CONTROLLER_BUTTON_A, true);
    byPad[0] = readControls();
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    byPad[1] = readControls();
    pad.set(SDL_CONTROLLER_BUTTON_A, false);
    byPad[2] = readControls();
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(byPad[i], byKeys[i]) << i;
}

TEST_F(Gamepad, StartPausesAndResumesBackAbandons) {
    pad.attach();
    play();
    a.game.timer = 40;
    pad.tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(a.game.scene, ScenePause);
    pad.tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(a.game.scene, ScenePlay);
    EXPECT_EQ(a.game.timer, 40);
    // A resumes as the fire key does, without firing.
    pad.tap(SDL_CONTROLLER_BUTTON_START);
    pad.tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(a.game.scene, ScenePlay);
    EXPECT_FALSE(a.firePressed);
    pad.tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(a.game.scene, SceneTitle);
}

TEST_F(Gamepad, NavigatesTheMenus) {
    pad.attach();
    pad.tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(a.menuCursor, 4);
    pad.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(a.menuCursor, 0);
    // A stick held down moves once, as a held arrow key does; let back and pushed again, once more.
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 7000);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(a.menuCursor, 1);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(a.menuCursor, 2);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 0);

    pad.tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(a.game.scene, ScenePrefs);
    int32_t model = a.settings.shipModel;
    pad.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(a.settings.shipModel, (model + 1) % 6);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(a.settings.shipModel, model);

    // A capture takes no pad control; B cancels it and then goes back.
    a.menuCursor = 6;
    pad.tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(a.rebinding, 2);
    pad.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(a.rebinding, 2);
    EXPECT_EQ(a.settings.bindings[2], SDL_SCANCODE_SPACE);
    pad.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(a.rebinding, -1);
    EXPECT_EQ(a.game.scene, ScenePrefs);
    pad.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(a.game.scene, SceneTitle);
    pad.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(a.quitRequested);
}

TEST_F(Gamepad, StartFinishesTheName) {
    pad.attach();
    a.game.score = 700;
    changeScene(SceneGameOver);
    pad.tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(a.game.scene, SceneNameEntry);
    typeText("ace");
    pad.tap(SDL_CONTROLLER_BUTTON_A); // in the first half second: nothing
    pad.tap(SDL_CONTROLLER_BUTTON_B); // erases, and neither leaves
    EXPECT_EQ(a.game.scene, SceneNameEntry);
    pad.tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(a.game.scene, SceneHall);
    EXPECT_STREQ(a.settings.hallOfFame[0].name, "AC");
    EXPECT_EQ(a.settings.hallOfFame[0].score, 700);
}

// With a pad alone a name is picked letter by letter from the wheel of the language in use, with the
// D-pad or the stick; A adds, B erases, and the name reaches arcade.txt.
TEST_F(Gamepad, PicksANameLetterByLetter) {
    struct Case {
        int32_t language;
        std::string moves; // r l u d: the D-pad; s: the stick pushed right and let go; A, B
        const char* name;
    } cases[] = {
        // C; back round past A to Z; on round to the blank; on to B, twice, and one erased.
        {LanguageEnglish, "rsA" + std::string(15, 'u') + "A" + std::string(12, 'd') + "AddAAB", "CZ_B"},
        // The French wheel has its accented letters after their base letter: À, Œ after Ô.
        {LanguageFrench, "rslA" + std::string(25, 'd') + "A" + std::string(26, 'd') + "A" + std::string(5, 'd') + "AAB",
         "\xc3\x80\xc5\x92_B"},
    };
    pad.attach();
    int32_t score = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.activeLanguage = c.language;
        a.game.score = score += 100;
        a.game.wave = 3;
        changeScene(SceneGameOver);
        pad.tap(SDL_CONTROLLER_BUTTON_START);
        ASSERT_EQ(a.game.scene, SceneNameEntry);
        a.game.timer = NameGuardTicks;
        for (char move : c.moves) {
            switch (move) {
            case 'r': pad.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); break;
            case 'l': pad.tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT); break;
            case 'u': pad.tap(SDL_CONTROLLER_BUTTON_DPAD_UP); break;
            case 'd': pad.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN); break;
            case 'A': pad.tap(SDL_CONTROLLER_BUTTON_A); break;
            case 'B': pad.tap(SDL_CONTROLLER_BUTTON_B); break;
            case 's':
                pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
                pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
                break;
            }
        }
        EXPECT_STREQ(a.typedName, c.name);
        pad.tap(SDL_CONTROLLER_BUTTON_START);
        EXPECT_EQ(a.game.scene, SceneHall);
        EXPECT_NE(savedFile().find(std::to_string(score) + " 3 " + c.name + "\n"), std::string::npos)
            << savedFile();
    }
}

static std::vector<std::pair<Uint16, Uint16>> felt; // the rumbles the virtual pad was asked for

static int SDLCALL feel(void*, Uint16 low, Uint16 high) {
    felt.push_back({low, high});
    return 0;
}

// The frame driver shakes the pad in use for the ship's loss and an extra ship, unless rumble is
// off or the run is only watched; a pad that cannot rumble is simply left alone.
TEST_F(Gamepad, RumblesForALostShipAndAnExtraShip) {
    struct Case {
        const char* what;
        bool canRumble, option, watching;
        uint32_t sounds;
        std::vector<std::pair<Uint16, Uint16>> want;
    } cases[] = {
        {"ship lost", true, true, false, SoundShipLost | SoundHit, {{0xC000, 0xFFFF}}},
        {"extra ship", true, true, false, SoundExtraShip, {{0x3000, 0x6000}}},
        {"shots and hits", true, true, false, SoundShot | SoundHit, {}},
        {"rumble off", true, false, false, SoundShipLost, {}},
        {"watching a run", true, true, true, SoundShipLost, {}},
        {"a pad without rumble", false, true, false, SoundShipLost, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pad.rumble = c.canRumble ? feel : nullptr;
        pad.attach();
        felt.clear();
        a.options.rumble = c.option;
        a.replays.watch.on = c.watching;
        a.game.sounds = c.sounds;
        tick();
        a.replays.watch.on = false;
        EXPECT_EQ(felt, c.want);
        pad.detach();
    }
}

TEST_F(Gamepad, RemovingThePadInUsePausesTheGame) {
    pad.attach();
    play();
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    a.game.timer = 12;
    pad.detach();
    EXPECT_EQ(a.game.scene, ScenePause);
    EXPECT_EQ(a.pausedTimer, 12);
    EXPECT_EQ(a.pads.active, 0);
    EXPECT_EQ(a.pads.slots[0].controller, nullptr);
    EXPECT_EQ(padHeld(), 0u);
    // The keyboard resumes; nothing steers any more.
    tapKey(SDL_SCANCODE_P);
    EXPECT_EQ(a.game.scene, ScenePlay);
    EXPECT_FALSE(has(readControls(), InputRight));
}

TEST_F(Gamepad, TheLastUsedOfSeveralCounts) {
    VirtualPad second;
    pad.attach();
    second.attach();
    EXPECT_EQ(a.pads.active, 1);
    play();
    second.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(a.pads.active, 2);
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    uint64_t word = readControls();
    EXPECT_TRUE(has(word, InputLeft));
    EXPECT_FALSE(has(word, InputRight));

    // Pulling out the pad that is not in use goes unnoticed by the game.
    second.detach();
    EXPECT_EQ(a.game.scene, ScenePlay);
    EXPECT_EQ(a.pads.active, 1);
    // A pad plugged in again takes the first free slot.
    second.attach();
    EXPECT_NE(a.pads.slots[1].controller, nullptr);
    second.detach();
}

TEST_F(Gamepad, FocusLossLetsGoOfThePad) {
    pad.attach();
    play();
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    loseFocus();
    EXPECT_EQ(a.game.scene, ScenePause);
    EXPECT_EQ(padHeld(), 0u);
}

// A joystick SDL knows no mapping for becomes a controller through gamecontrollerdb.txt found
// where the packs are, here under "assets/" of the working folder.
TEST_F(Gamepad, MappingsFileBesideThePacks) {
    closePads();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pad.attach(SDL_JOYSTICK_TYPE_UNKNOWN);
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad.joystick), guid, sizeof guid);
    // Mapping files name devices without the name checksum SDL keeps in characters 4..7.
    std::fill(guid + 4, guid + 8, '0');
    std::string line = std::string(guid) + ",Test Pad,a:b3,dpleft:b0,start:b5,platform:Linux,\n";
    std::string working = dir + "work/";
    ASSERT_EQ(mkdir(working.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((working + "assets").c_str(), 0700), 0);
    writeBytes(working + "assets/gamecontrollerdb.txt", line);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(working.c_str()), 0);
    startPads(openOptionalFile(nullptr, "gamecontrollerdb.txt", 1 << 20, "The controller mappings file"));
    ASSERT_EQ(chdir(previous), 0);
    pump();
    ASSERT_NE(a.pads.slots[0].controller, nullptr);
    play();
    SDL_JoystickSetVirtualButton(pad.joystick, 0, 1);
    SDL_JoystickSetVirtualButton(pad.joystick, 3, 1);
    pump();
    uint64_t word = readControls();
    EXPECT_TRUE(has(word, InputLeft));
    EXPECT_TRUE(has(word, InputFire));
}

// SDL slows with the square of the mappings it holds, so a large gamecontrollerdb.txt froze the
// start-up: only the lines of pads plugged in reach it, a pad plugged in later still gets its own,
// and a file past the bound is said in one line and not read.
TEST_F(Gamepad, OnlyThePluggedInPadsMappingsReachSdl) {
    closePads();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pad.attach(SDL_JOYSTICK_TYPE_UNKNOWN);
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad.joystick), guid, sizeof guid);
    pad.detach();
    pump();
    std::fill(guid + 4, guid + 8, '0');
    std::string file;
    for (int i = 0; i < 3000; i++) {
        char other[40];
        std::snprintf(other, sizeof other, "%032x", 0x5eed0000 + i);
        file += std::string(other) + ",Other " + std::to_string(i) + ",a:b0,platform:Linux,\n";
    }
    file += std::string(guid) + ",Test Pad,a:b3,dpleft:b0,start:b5,platform:Linux,\r\n";
    writeBytes(path("gamecontrollerdb.txt"), file);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    int32_t before = SDL_GameControllerNumMappings();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    startPads(openOptionalFile(dir.c_str(), "gamecontrollerdb.txt", MostMappingBytes, "The controller mappings file"));
    EXPECT_EQ(SDL_GameControllerNumMappings(), before);
    pad.attach(SDL_JOYSTICK_TYPE_UNKNOWN);
    pump();
    pump();
    EXPECT_EQ(SDL_GameControllerNumMappings(), before + 1);
    EXPECT_NE(a.pads.slots[0].controller, nullptr);
    closePads();

    file.resize(MostMappingBytes + 1, '#');
    writeBytes(path("gamecontrollerdb.txt"), file);
    testing::internal::CaptureStderr();
    startPads(openOptionalFile(dir.c_str(), "gamecontrollerdb.txt", MostMappingBytes, "The controller mappings file"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("The controller mappings file is not used: " + path("gamecontrollerdb.txt") + ": too large."),
              std::string::npos) << said;
}
