// What a press means to a screen, whichever device made it. Keys, pads, the mouse and touch turn
// their presses into these first, so no device knows a screen and no screen knows a device. One
// press may stand for several actions (the fire key is also Return when bound to it); each screen
// takes the ones it answers, in its own order.
#pragma once
#include <cstdint>

enum MenuAction : uint32_t {
    ActionUp = 1u << 0,
    ActionDown = 1u << 1,
    ActionLeft = 1u << 2,
    ActionRight = 1u << 3,
    ActionChoose = 1u << 4, // Return, keypad Enter, a pad's A or Start
    ActionBack = 1u << 5,   // Escape, a pad's B: back out of a screen or a key capture
    ActionLeave = 1u << 6,  // Escape, a pad's Back: leave the game in play
    ActionPause = 1u << 7,  // P, a pad's Start: pause and resume
    ActionFire = 1u << 8,   // the fire key, a pad's A: resumes a pause, leaves game over
    ActionPick = 1u << 9,   // a pad's A: takes the letter pointed at on name entry
    ActionErase = 1u << 10, // Backspace, a pad's B: erases the name's last letter
    ActionSpace = 1u << 11, // Space, which the title alone takes as a choice
};
