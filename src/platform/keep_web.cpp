/*
 * Calls the page's Module.keepPreferences, which the page must define beforehand.
 */
#include "platform/keep.h"

#include <emscripten.h>

void keepFolder() {
    EM_ASM(Module.keepPreferences());
}
