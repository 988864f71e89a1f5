// The keyboard's presses as menu actions.
#pragma once
#include <cstdint>

// The MenuAction bits a fresh press of the key sc stands for, given the bound fire key.
uint32_t keyActions(int32_t sc, int32_t fireKey);
