// The keyboard self-test of the smoke mode: a short scripted game played through the frame driver.
#pragma once

// Plays a short scripted game from the title screen with the default settings; true when every check held.
bool testShortcuts();
