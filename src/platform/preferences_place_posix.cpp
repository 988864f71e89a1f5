/*
 * Holds the usage lines giving the preference folder's default path and its XDG_DATA_HOME form.
 */
#include "platform/preferences_place.h"

const char preferencesPlace[] =
    "Preferences, hall of fame, options and replays (arcade.txt, options.txt, *.vmr) in\n"
    "~/.local/share/Void Magpie/Void Magpie/\n"
    "(in $XDG_DATA_HOME/Void Magpie/Void Magpie/ when XDG_DATA_HOME is set)\n";
