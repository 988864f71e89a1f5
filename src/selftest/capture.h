// Smoke-mode screen captures.
#pragma once

// With a capture prefix set, writes the frame drawn so far (before it is presented) to
// prefix + "-" + scene name + ".bmp". False, said on the standard error with the file and the reason,
// when the frame could not be read back or the file not written.
bool capture();
