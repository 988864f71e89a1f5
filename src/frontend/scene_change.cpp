/*
 * Runs the game's own scene switch first, then clears the menu state held outside the game, so no
 * highlight or key capture carries over.
 */
#include "frontend/scene_change.h"

#include "core/state.h"
#include "frontend/runs.h"
#include "game/game.h"

void changeScene(int32_t value) {
    scene(&a.game, value);
    a.menuCursor = 0;
    a.rebinding = -1;
    a.confirmClear = false;
    if (value == SceneHall) {
        a.replays.hallPick = -1;
        findHallReplays();
    }
}
