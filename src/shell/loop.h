// The interactive loop: events, fixed 1/60 s ticks and a frame after them.
#pragma once

// Runs the loop until the player quits and returns the exit status. In the browser the page owns
// the loop, so there it hands each frame to the page's timer and does not come back.
int runLoop();
// Takes elapsed seconds since the last call into the tick accumulator, runs the whole ticks and then
// draws one frame; false, with nothing drawn, when less than a tick has built up.
bool runFrame(double elapsed);
// Leaves a game in progress, as Escape would, and saves the preferences and scores: what the
// player's quitting does.
void finishPlaying();
// Opens the sound device; a system or device that cannot start leaves the game silent, said once.
void openAudio();
// Whether the loop opens the sound after its first frame rather than start-up doing it: in a page,
// where making the audio output can take most of a second, so that the title is not kept waiting.
extern const bool audioAfterFirstFrame;
