// The screens' verbs: one switch per verb over the scene hands each to the screen's own file.
#pragma once
#include <cstdint>

// Hands a press's actions (MenuAction bits) to the screen of the current scene. alt tells that
// Alt was held.
void screenAction(uint32_t actions, bool alt);
// The pointer moved to (x, y) in logical pixels: the item under it is highlighted.
void screenPoint(int32_t x, int32_t y);
// A click or tap at (x, y): the item under it is chosen, or the screen's own answer to a click.
void screenClick(int32_t x, int32_t y, bool alt);
// The title-menu, preferences or options item under (x, y) on that scene, or -1.
int32_t mouseItem(int32_t scene, int32_t x, int32_t y);
