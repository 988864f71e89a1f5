// What the browser tests read of the game and ask of it, through the page: the scene, the ship's x,
// the laser's heat (which a held fire raises), whether a run is being watched, and the proof of a
// replay file in the page's file system. Linked into the page's game by name (cmake/web.cmake), as
// nothing in the game calls them.
#include <emscripten.h>

#include "core/state.h"
#include "core/version.h"
#include "replay/verify.h"

extern "C" EMSCRIPTEN_KEEPALIVE int magpieScene() { return a.game.scene; }
extern "C" EMSCRIPTEN_KEEPALIVE int magpieShipX() { return static_cast<int>(a.game.shipX); }
extern "C" EMSCRIPTEN_KEEPALIVE int magpieHeat() { return a.game.heat; }
extern "C" EMSCRIPTEN_KEEPALIVE int magpieWatching() { return a.replays.watch.on ? 1 : 0; }
// As --verify-replay does: one line on the standard output (the page's console), 0 when proven.
extern "C" EMSCRIPTEN_KEEPALIVE int magpieVerify(const char* path) { return verifyReplayFile(path, MAGPIE_VERSION); }
