#include "frontend/pause_keys.h"

#include <SDL.h>

#include <cstdio>

#include "core/state.h"
#include "text/catalog.h"

void pauseKeyNames(char* resume, size_t resumeRoom, char* leave, size_t leaveRoom) {
    if (a.pads.active) {
        std::snprintf(resume, resumeRoom, "START / A");
        std::snprintf(leave, leaveRoom, "BACK");
        return;
    }
    const char* fire = keyName(a.activeLanguage, a.settings.bindings[BindFire]);
    if (*fire) std::snprintf(resume, resumeRoom, "P / %s", fire);
    else std::snprintf(resume, resumeRoom, "P");
    std::snprintf(leave, leaveRoom, "ESC");
}
