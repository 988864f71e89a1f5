// A page may only ask for full screen shortly after a key or a click, so the game's switch goes to
// the page, which asks for the canvas and follows what the browser then does.
#include <emscripten.h>

#include "platform/window_mode.h"

bool switchWindowMode(SDL_Window*, bool full) {
    return EM_ASM_INT({ return Module.setFullscreen ? Module.setFullscreen($0 != 0) : 0; }, full) != 0;
}

bool windowModeFull(SDL_Window*) {
    return EM_ASM_INT({ return Module.fullscreenWanted && Module.fullscreenWanted() ? 1 : 0; }) != 0;
}
