// Who drives the interactive loop: the game itself on a desktop (loop_desktop.cpp), the page in a
// browser (loop_web.cpp); and the steps the game gives it to run each display frame (shell/frame.cpp).
#pragma once

// Runs the loop until the player quits and returns the exit status. In the browser the page owns
// the loop, so there it hands each frame to the page's timer and does not come back.
int runLoop();
// Whether the loop opens the sound after its first frame rather than start-up doing it: in a page,
// where making the audio output can take most of a second, so that the title is not kept waiting.
extern const bool audioAfterFirstFrame;
// Whether a replay named at start-up that cannot be watched still leaves the game running: in a page,
// where the replay comes from the address and an exit would leave a dead canvas.
extern const bool playOnUnwatchableReplay;

// The loop's steps, which the game provides: fixed 1/60 s ticks and a frame after them, and the way out.
// Takes elapsed seconds since the last call into the tick accumulator, runs the whole ticks and then
// draws one frame; false, with nothing drawn, when less than a tick has built up.
bool runFrame(double elapsed);
// Leaves a game in progress, as Escape would, and saves the preferences and scores: what the
// player's quitting does.
void finishPlaying();
// Opens the sound device; a system or device that cannot start leaves the game silent, said once.
void openAudio();
