/*
 * Builds SDL events by hand and passes them straight to event, without SDL's queue, so their
 * effects are there when a helper returns. InputTest prepares the title screen these events act
 * on, with its preferences in the test's temporary folder.
 */
#include "support/input.h"

#include "frontend/event.h"
#include "frontend/scene_change.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "support/prefs.h"

static void keyEvent(Uint32 type, int32_t scancode, uint16_t modifiers, bool repeat) {
    SDL_Event e = {};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.mod = modifiers;
    event(&e);
}

void pressKey(int32_t scancode, uint16_t modifiers, bool repeat) { keyEvent(SDL_KEYDOWN, scancode, modifiers, repeat); }

void releaseKey(int32_t scancode) { keyEvent(SDL_KEYUP, scancode, 0, false); }

void tapKey(int32_t scancode, uint16_t modifiers) {
    pressKey(scancode, modifiers);
    releaseKey(scancode);
}

void typeText(const char* text) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    // Text longer than the event's fixed buffer is cut, and always ends in a null.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    event(&e);
}

void moveMouse(int32_t x, int32_t y) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    event(&e);
}

void clickAt(int32_t x, int32_t y) {
    SDL_Event e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    event(&e);
    // The same event is sent again as the release, keeping button and position.
    e.type = SDL_MOUSEBUTTONUP;
    event(&e);
}

void loseFocus() {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event(&e);
}

void openTestAudio() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    SDL_AudioSpec want = {};
    want.freq = 22050;
    want.format = AUDIO_S16LSB;
    want.channels = 1;
    want.samples = 512;
    // With no callback in want, SDL plays what is queued on the device. Allowing no changes makes
    // SDL convert if the hardware differs.
    a.audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    ASSERT_NE(a.audioDevice, 0u) << SDL_GetError();
}

void InputTest::SetUp() {
    TempDirTest::SetUp();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Points into dir's own storage, so TearDown clears it before the folder goes.
    a.prefPath = dir.data();
    loadSettings();
    a.options = defaultOptions();
    a.activeLanguage = 1;
    changeScene(SceneTitle);
    // SDL may switch text input on when video starts; tests begin with it off and no modifiers
    // held.
    SDL_StopTextInput();
    SDL_SetModState(KMOD_NONE);
}

void InputTest::TearDown() {
    a.prefPath = nullptr;
    if (a.audioDevice) SDL_CloseAudioDevice(a.audioDevice);
    SDL_Quit();
    TempDirTest::TearDown();
}

std::string InputTest::savedFile() const { return readBytes(path("arcade.txt")); }

void InputTest::expectSaved() {
    ASSERT_TRUE(fileExists(path("arcade.txt")));
    // loadSettings overwrites a.settings, so the current values are kept for comparison and put
    // back afterwards.
    Settings now = a.settings;
    loadSettings();
    EXPECT_EQ(settingsDifference(a.settings, now), "");
    a.settings = now;
}
