// Capturing a key or a pad input for a binding: the LEFT, RIGHT and FIRE rows of the preferences,
// and every row of the CONTROLS page.
#pragma once
#include <cstdint>

// A key pressed while the LEFT, RIGHT or FIRE row of the preferences waits for its new key.
void captureKey(int32_t scancode);
// A key pressed while a row of the CONTROLS page waits: Escape cancels, a keyboard row takes any
// other key, and a pad row waits on for its pad.
void captureControlKey(int32_t scancode);
// A row of the CONTROLS page waits for a key: every key goes to it, the full-screen keys too.
bool capturingKey();
// A pad row of the CONTROLS page waits for a button or a trigger.
bool capturingPad();
// A pad input pressed while a pad row waits: bound, swapping with the action that had it.
void capturePadInput(int32_t input);
