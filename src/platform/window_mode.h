// Switching the game's window between full screen and its own size: SDL's window on a desktop, the
// page's canvas in a browser, where the page makes the request and the browser may refuse it.
#pragma once

struct SDL_Window;

// Asks for full screen or the window's own size; false when the switch was refused at once.
bool switchWindowMode(SDL_Window* window, bool full);
// Full screen is what the window has, or, in a page, what was last asked for and not refused.
bool windowModeFull(SDL_Window* window);
