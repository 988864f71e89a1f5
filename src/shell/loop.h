// The interactive loop's steps: fixed 1/60 s ticks and a frame after them, and the way out. Who
// calls them each display frame is the platform's loop (platform/loop.h).
#pragma once

// Takes elapsed seconds since the last call into the tick accumulator, runs the whole ticks and then
// draws one frame; false, with nothing drawn, when less than a tick has built up.
bool runFrame(double elapsed);
// Leaves a game in progress, as Escape would, and saves the preferences and scores: what the
// player's quitting does.
void finishPlaying();
// Opens the sound device; a system or device that cannot start leaves the game silent, said once.
void openAudio();
