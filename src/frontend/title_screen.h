// The title menu.
#pragma once
#include <cstdint>

// Draws the title picture, the five menu items with the highlight, the release line and the hint.
void drawTitle();
// The title's answer to a press: Up and Down move, Left and Right on NEW GAME pick a practice wave,
// Return or Space chooses, Escape quits; while NEW GAME waits for the score server, Escape stops
// waiting and nothing else counts.
void titleAction(uint32_t actions, bool alt);
// The item under (x, y), or -1.
int32_t titleItemAt(int32_t x, int32_t y);
// A click: the item under it is chosen.
void titleClick(int32_t x, int32_t y, bool alt);
// Moves the wave NEW GAME starts at by step, among the waves reached before.
void stepPracticeWave(int32_t step);
// Begins a game from the title with this seed (see startRun), the press that chose it used up.
void beginGame(bool skipHyperspace, uint32_t seed, int32_t wave);
