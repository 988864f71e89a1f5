#include "frontend/pause_keys.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/controls.h"

// Pause resumes with the pause control or with fire; leave ends the game. Each is named as bound.
void pauseKeyNames(char* resume, size_t resumeRoom, char* leave, size_t leaveRoom) {
    bool pad = a.pads.active;
    char pause[48], fire[48];
    controlNames(pad ? ControlPadPause : ControlPause, pause, sizeof pause);
    controlNames(pad ? ControlPadFire : ControlFire, fire, sizeof fire);
    if (*fire) std::snprintf(resume, resumeRoom, "%s / %s", pause, fire);
    else std::snprintf(resume, resumeRoom, "%s", pause);
    controlNames(pad ? ControlPadLeave : ControlLeave, leave, leaveRoom);
}
