// Capturing a key for one of the three bound actions on the preferences screen.
#pragma once
#include <cstdint>

// A key pressed while the LEFT, RIGHT or FIRE row waits for its new key.
void captureKey(int32_t scancode);
