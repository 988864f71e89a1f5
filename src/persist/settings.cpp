#include "persist/settings.h"

#include <cstring>

#include "shell/state.h"

// Placeholder until the preferences file lands: defaults only.
void loadSettings() {
    std::memset(&a.settings, 0, sizeof a.settings);
    a.settings.mouseControl = true;
    a.settings.soundEffects = true;
    a.settings.bindings[0] = 29;
    a.settings.bindings[1] = 27;
    a.settings.bindings[2] = 44;
}

void save() {}
