// Menu activation and the mouse's menu bands.
#pragma once
#include <cstdint>

// Activates the highlighted item of the current screen.
void choose(bool left, bool alt);
// The title-menu or preferences item under (x, y), or -1.
int32_t mouseItem(int32_t scene, int32_t x, int32_t y);
// Moves the hall's pick up (-1) or down (1) to the next row that has a replay, or to none.
void moveHallPick(int32_t step);
// The hall row (0..9 an entry, 10 the last run) under (x, y), or -1.
int32_t hallRowAt(int32_t x, int32_t y);
// Moves the wave NEW GAME starts at by step, among the waves reached before.
void stepPracticeWave(int32_t step);
// Switches scene with the reset that follows every scene change of the menus: cursor 0, no key
// capture, clear not armed.
void changeScene(int32_t scene);
