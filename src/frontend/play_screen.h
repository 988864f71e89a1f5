// The screens of a game in progress.
#pragma once
#include <cstdint>

// Draws the line shown during the hyperspace jump.
void drawHyperspace();
// Draws the enemies, shots, explosions, ship, head-up display and the scene's message box.
void drawPlay();
// A game's answer to a press: Escape leaves, P pauses, and P or fire resumes a pause.
void playAction(uint32_t actions);
// A click resumes a pause when the mouse steers; steering and firing are read by the frame driver.
void playClick();
// Pauses a running hyperspace, wave intro or play, keeping its scene and timer for the resume.
void pausePlay();
// Leaves the game in play for the title; its run ends as it stood before any pause and is kept.
void leaveGame();
