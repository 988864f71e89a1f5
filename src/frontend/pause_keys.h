// The names of the keys the pause box tells about.
#pragma once
#include <cstddef>

// Writes the names of the controls that resume a paused game and that leave it, as the player in
// use would press them: the keyboard's, or the pad's while one is in use.
void pauseKeyNames(char* resume, size_t resumeRoom, char* leave, size_t leaveRoom);
