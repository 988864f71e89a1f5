// Smoke-mode screen captures.
#pragma once

// With a capture prefix set, writes the frame drawn so far (before it is presented) to
// prefix + "-" + scene name + ".bmp".
// Every failure skips the file silently.
void capture();
