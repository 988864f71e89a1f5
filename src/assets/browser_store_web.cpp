/*
 * Hands the request to the page's script, which does the copying.
 */
#include "assets/browser_store.h"

#include <emscripten.h>

void keepInBrowser() {
    EM_ASM(Module.keepPreferences());
}
