/*
 * Holds the usage lines that place the preference folder under %APPDATA%.
 */
#include "platform/preferences_place.h"

const char preferencesPlace[] =
    "Preferences, hall of fame, options and replays (arcade.txt, options.txt, *.vmr) in\n"
    "%APPDATA%\\Void Magpie\\Void Magpie\\\n";
