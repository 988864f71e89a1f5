// Who drives the interactive loop: the game itself on a desktop (loop_desktop.cpp), the page in a
// browser (loop_web.cpp).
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
