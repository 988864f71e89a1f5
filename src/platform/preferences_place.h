// Where the preference folder is, in the words of the usage text.
#pragma once

// Lines naming the files kept in the preference folder and where that folder is on this system.
extern const char preferencesPlace[];
