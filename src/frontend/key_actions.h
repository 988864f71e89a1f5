// The keyboard's presses as menu actions.
#pragma once
#include <cstdint>

// The MenuAction bits a fresh press of the key sc stands for: its fixed meaning in the menus, and
// fire, pause or leave when it is bound to one.
uint32_t keyActions(int32_t sc);
