// Play and menus by finger. In play the first finger down steers the ship to its x and fires
// while it stays down (the heat still limits the rate), or with TOUCH: BUTTONS only steers while
// another finger on a drawn FIRE area fires; a drawn button pauses. Elsewhere a tap is
// a click where it lands, a drawn button goes back where Escape would, and name entry takes its
// letters from the row the pads use. SDL is told not to turn touches into mouse events too.
#pragma once
#include <SDL.h>

// Handles a finger going down, moving or lifting.
void touchEvent(const SDL_TouchFingerEvent* finger);
// A key or a pad was used: the drawn buttons go until the next touch.
void touchSetAside();
// True while a finger fires: the steering one with TOUCH: FOLLOW, one on the FIRE area with BUTTONS.
bool touchFires();
// Once a tick: true when a held firing finger presses fire again (a held key fires only once).
bool touchRepeatsFire();
// Draws the buttons of the screen on show, half-transparent, while touch is what is used.
void drawTouchButtons();
