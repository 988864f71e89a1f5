/*
 * Routes actions, pointer moves and clicks to the functions of the screen that the current scene
 * shows. The switches name each scene and have no default, so a compiler that warns about
 * unhandled enum values points at them when a scene is added. The five scenes from hyperspace to
 * the lost ship share one handler for actions and one for clicks. A key capture, kept in
 * a.rebinding, holds back pointing and menu clicks here, while actions still reach the screen.
 */
#include "frontend/screens.h"

#include "core/state.h"
#include "frontend/controls_screen.h"
#include "frontend/hall_screen.h"
#include "frontend/info_screen.h"
#include "frontend/layout.h"
#include "frontend/menu_list.h"
#include "frontend/name_entry.h"
#include "frontend/options_screen.h"
#include "frontend/play_screen.h"
#include "frontend/prefs_screen.h"
#include "frontend/title_screen.h"
#include "game/scene.h"

void screenAction(uint32_t actions, bool alt) {
    switch (static_cast<Scene>(a.game.scene)) {
    case SceneTitle: titleAction(actions, alt); return;
    case SceneHall: hallAction(actions); return;
    case ScenePrefs: prefsAction(actions); return;
    case SceneHelp: helpAction(actions); return;
    case SceneAbout: aboutAction(actions); return;
    case SceneHyperspace:
    case SceneWaveIntro:
    case ScenePlay:
    case ScenePause:
    case SceneShipLost: playAction(actions); return;
    case SceneGameOver: gameOverAction(actions); return;
    case SceneNameEntry: nameAction(actions); return;
    case SceneOptions: optionsAction(actions); return;
    case SceneControls: controlsAction(actions); return;
    case Scenes: return;
    }
}

// Works for the scene it is given, not the current one. The three preference-style lists share one
// hit test and differ only in the row set they pass.
int32_t mouseItem(int32_t scene, int32_t x, int32_t y) {
    switch (static_cast<Scene>(scene)) {
    case SceneTitle: return titleItemAt(x, y);
    case ScenePrefs: return prefsItemAt(PrefsRows, x, y);
    case SceneOptions: return prefsItemAt(OptionsRows, x, y);
    case SceneControls: return prefsItemAt(ControlsRows, x, y);
    case SceneHall:
    case SceneHelp:
    case SceneAbout:
    case SceneHyperspace:
    case SceneWaveIntro:
    case ScenePlay:
    case ScenePause:
    case SceneShipLost:
    case SceneGameOver:
    case SceneNameEntry:
    case Scenes: return -1;
    }
    // A number outside the enum matches no case above and ends here as no item.
    return -1;
}

void screenPoint(int32_t x, int32_t y) {
    // A key capture keeps its row lit wherever the pointer goes.
    if (a.rebinding != -1) return;
    // The hall and the controls screen take the raw point and do their own highlighting. The other
    // scenes go through mouseItem, so a scene without a list passes -1 on to pointListItem.
    if (a.game.scene == SceneHall) hallPoint(x, y);
    else if (a.game.scene == SceneControls) controlsPoint(x, y);
    else pointListItem(mouseItem(a.game.scene, x, y));
}

// The menus take no click while a key capture waits for its key.
static bool capturing() { return a.rebinding >= 0; }

// Only the menu scenes ask about a key capture; the run scenes, game over and name entry take
// their click regardless. Game over ignores where the click fell, and name entry looks at its
// height alone.
void screenClick(int32_t x, int32_t y, bool alt) {
    switch (static_cast<Scene>(a.game.scene)) {
    case SceneTitle:
        if (!capturing()) titleClick(x, y, alt);
        return;
    case SceneHall:
        if (!capturing()) hallClick(x, y);
        return;
    case ScenePrefs:
        if (!capturing()) prefsClick(x, y);
        return;
    case SceneHelp:
        if (!capturing()) helpClick();
        return;
    case SceneAbout:
        if (!capturing()) aboutClick();
        return;
    case SceneOptions:
        if (!capturing()) optionsClick(x, y);
        return;
    case SceneControls:
        if (!capturing()) controlsClick(x, y);
        return;
    case SceneHyperspace:
    case SceneWaveIntro:
    case ScenePlay:
    case ScenePause:
    case SceneShipLost: playClick(); return;
    case SceneGameOver: completeRun(); return;
    case SceneNameEntry: nameClick(y); return;
    case Scenes: return;
    }
}
