// The bound controls: the keys and pad inputs of each action, which action a press stands for,
// binding with a swap, the defaults, and the names the screens show.
#pragma once
#include <cstddef>
#include <cstdint>

// The scancode in a keyboard action's slot (0 the first key, 1 the second), 0 for none.
int32_t boundKey(int32_t control, int32_t slot);
// The keyboard action (a Control below KeyControls) the key stands for, or -1. Of two slots that
// hold one key (a hand-edited file) the first keys win, arcade.txt's three before the others.
int32_t keyControl(int32_t scancode);
// A key of the keyboard action is held.
bool controlHeld(int32_t control);
// The pad action (ControlPadFire and on) a pad input stands for, or -1.
int32_t padInputControl(int32_t input);
// Puts the key in a keyboard action's slot; the slot that held it takes this slot's old key, so no
// key stands for two actions. False, changing nothing, when that would leave LEFT, RIGHT or FIRE
// without a first key. Saves what changed: arcade.txt only when one of its three keys did.
bool bindKey(int32_t control, int32_t slot, int32_t scancode);
// Puts a pad input on a pad action; the action that had it takes this one's old input. Saves.
void bindPadInput(int32_t control, int32_t input);
// Every binding back to a new player's, and saved.
void resetControls();
// After both files are read: a key that a slot before it holds already is dropped, and the pad's
// bindings go back to the defaults when two of its actions share an input.
void settleControls();
// What a control's slot is bound to, by name in the language in use: a key's name or "-" for none,
// or a pad input's name (the slot does not matter then). Lasts until the next call.
const char* controlName(int32_t control, int32_t slot);
// The names of every key of a keyboard action, "Z/LEFT", or the pad input's name, into out.
void controlNames(int32_t control, char* out, size_t size);
