// The options list: music and effect volumes, full screen, its scaling, and the pads' rumble.
#pragma once

// Draws the heading, the rows with their values and the highlight, and the footer.
void drawOptions();
