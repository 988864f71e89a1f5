// Real platform events for the input tests, and a state as the game has it on its title screen.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "support/tempdir.h"

// Hands one key press (no release) to event.
void pressKey(int32_t scancode, uint16_t modifiers = 0, bool repeat = false);
void releaseKey(int32_t scancode);
// Press and release.
void tapKey(int32_t scancode, uint16_t modifiers = 0);
void typeText(const char* text);
void moveMouse(int32_t x, int32_t y);
// Left button down and up at (x, y).
void clickAt(int32_t x, int32_t y);
void loseFocus();
// Opens an audio device on SDL's dummy driver into a.audioDevice.
void openTestAudio();

// The state right after start-up on the title screen: default settings, video up on the dummy
// driver (text input needs it) and a fresh preference folder of its own.
class InputTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The preferences file as written, or "" when there is none.
    std::string savedFile() const;
    // Expects a preferences file that loadSettings reads back as exactly a.settings (left unchanged).
    void expectSaved();
};
