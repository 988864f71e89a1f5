// Smoke-mode screen captures.
#pragma once

// With a capture prefix set, writes the current frame to prefix + "-" + scene name + ".bmp".
// Every failure skips the file silently; the frame is presented as usual.
void capture();
