// The smoke mode's language and preferences self-test.
#pragma once

// Cycles the six languages through the real preferences screen, checks every catalog text
// against the font and the layout limits, and with a folder writes, reloads and deletes a
// preferences file there. True when every check held; leaves the title screen on success.
bool testLanguages(const char* folder);
