// The window's icon: the magpie the pack builder draws for the desktop icons.
#pragma once

// Sets the icon of a.window from "void-magpie-icon.bmp", looked for where the packs are. A missing
// or unreadable icon leaves the platform's default; the game does not need it.
void setWindowIcon();
