#include <SDL.h>

#include "assets/textures.h"
#include "core/state.h"
#include "frontend/draw.h"
#include "frontend/event.h"
#include "game/scene.h"
#include "persist/settings.h"
#include "shell/cursor.h"
#include "shell/loop.h"
#include "shell/pacing.h"
#include "shell/tick.h"

bool runFrame(double elapsed) {
    int ticks = takeTicks(&a.loopSeconds, elapsed);
    if (ticks == 0) return false;
    for (int i = 0; i < ticks; i++) tick();
    followCursor();
    if (a.settings.grayscale) makeGrayTwins();
    draw();
    return true;
}

void finishPlaying() {
    if (sceneRow(a.game.scene)->inPlay && !a.watch.on) leaveGame();
    save();
}
