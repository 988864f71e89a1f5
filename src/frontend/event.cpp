#include "frontend/event.h"

#include <cstring>

#include "core/state.h"
#include "frontend/fullscreen.h"
#include "frontend/gamepad.h"
#include "frontend/layout.h"
#include "frontend/menu.h"
#include "frontend/name_entry.h"
#include "frontend/options_menu.h"
#include "frontend/rebind.h"
#include "frontend/runs.h"
#include "frontend/watch.h"
#include "game/scene.h"
#include "text/language.h"

static int32_t fireKey() { return a.settings.bindings[BindFire]; }

// The scene and its timer are kept so a resumed intro or play goes on where it stopped.
static void pause() {
    a.pausedScene = a.game.scene;
    a.pausedTimer = a.game.timer;
    changeScene(ScenePause);
}

static void resume() {
    a.game.scene = a.pausedScene;
    a.game.timer = a.pausedTimer;
    resumeRun();
}

void leaveGame() {
    // The run ends as it stood before any pause.
    if (a.game.scene == ScenePause) resume();
    leaveRun();
    changeScene(SceneTitle);
}

void pausePlay() {
    if (sceneRow(a.game.scene)->pausable) pause();
}

static void focusLost() {
    a.mouseDown = false;
    a.firePressed = false;
    std::memset(a.keys, 0, sizeof a.keys);
    a.fireIntoName = false;
    releasePads();
    pausePlay();
}

static void playingKey(int32_t sc) {
    if (sc == SDL_SCANCODE_ESCAPE) {
        leaveGame();
    } else if (sc == SDL_SCANCODE_P && sceneRow(a.game.scene)->pausable) {
        pause();
    } else if ((sc == SDL_SCANCODE_P || sc == fireKey()) && a.game.scene == ScenePause) {
        resume();
    }
}

static void gameOverKey(int32_t sc) {
    if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_KP_ENTER || sc == fireKey())
        completeRun();
}

// An armed CLEAR HIGH SCORES is disarmed first, so one Escape never leaves with it armed. On the
// hall of fame, help and about screens Escape does what any activation does there: go back.
static void menuEscape() {
    if (a.game.scene == SceneTitle) {
        a.quitRequested = true;
    } else if (a.game.scene == ScenePrefs) {
        if (a.confirmClear) a.confirmClear = false;
        else changeScene(SceneTitle);
    } else if (a.game.scene == SceneHall) {
        // Escape goes back even with a replay picked, which Return would start.
        changeScene(SceneTitle);
    } else if (a.game.scene == SceneOptions) {
        leaveOptions();
    } else {
        choose(false, false);
    }
}

// The number of items of the list on screen.
static int32_t listItems() {
    switch (a.game.scene) {
    case SceneTitle: return TitleItems;
    case ScenePrefs: return PrefsRows;
    case SceneOptions: return OptionsRows;
    }
    return 0;
}

static void moveCursor(int32_t step) {
    int32_t n = listItems();
    a.menuCursor = (a.menuCursor + n + step) % n;
    if (a.menuCursor != PrefsClear) a.confirmClear = false;
}

// Left and Right only act on the rows that hold a value to cycle.
static bool cyclesValue(int32_t item) {
    if (a.game.scene == SceneOptions) return item != OptionsBack;
    return (item >= PrefsShipModel && item <= PrefsControl) || item == PrefsLanguage;
}

static void menuKey(int32_t sc, bool alt) {
    bool list = listItems() > 0;
    bool prefs = a.game.scene == ScenePrefs || a.game.scene == SceneOptions;
    if (list && (sc == SDL_SCANCODE_UP || sc == SDL_SCANCODE_DOWN)) {
        moveCursor(sc == SDL_SCANCODE_UP ? -1 : 1);
    } else if (a.game.scene == SceneHall && (sc == SDL_SCANCODE_UP || sc == SDL_SCANCODE_DOWN)) {
        moveHallPick(sc == SDL_SCANCODE_UP ? -1 : 1);
    } else if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER ||
               (sc == SDL_SCANCODE_SPACE && a.game.scene == SceneTitle)) {
        choose(false, alt);
    } else if (a.game.scene == SceneTitle && a.menuCursor == TitleNewGame &&
               (sc == SDL_SCANCODE_LEFT || sc == SDL_SCANCODE_RIGHT)) {
        stepPracticeWave(sc == SDL_SCANCODE_LEFT ? -1 : 1);
    } else if (prefs && (sc == SDL_SCANCODE_LEFT || sc == SDL_SCANCODE_RIGHT) && cyclesValue(a.menuCursor)) {
        if (a.game.scene == SceneOptions) chooseOption(a.menuCursor, sc == SDL_SCANCODE_LEFT ? -1 : 1);
        else choose(sc == SDL_SCANCODE_LEFT, alt);
    }
}

void keyAction(int32_t sc, bool alt) {
    if (a.game.scene == ScenePrefs && a.rebinding >= 0) {
        captureKey(sc);
    } else if (a.game.scene == SceneNameEntry) {
        nameKey(sc);
    } else if (sceneRow(a.game.scene)->inPlay) {
        playingKey(sc);
    } else if (a.game.scene == SceneGameOver) {
        gameOverKey(sc);
    } else if (sc == SDL_SCANCODE_ESCAPE) {
        menuEscape();
    } else {
        menuKey(sc, alt);
    }
}

static void keyDown(const SDL_KeyboardEvent* key) {
    int32_t sc = key->keysym.scancode;
    bool alt = (key->keysym.mod & KMOD_ALT) != 0;
    if (validScancode(sc)) a.keys[sc] = true;
    // A press latches fire even when it ends before the next tick.
    if (a.game.scene == ScenePlay && !key->repeat && sc == fireKey()) a.firePressed = true;
    if (a.game.scene == SceneNameEntry && sc == fireKey()) nameFireKey(key->repeat != 0);
    if (key->repeat) return;
    // F11 belongs to the window in every scene, a key capture included.
    if (sc == SDL_SCANCODE_F11) {
        toggleFullscreen();
        return;
    }
    keyAction(sc, alt);
}

static void keyUp(const SDL_KeyboardEvent* key) {
    int32_t sc = key->keysym.scancode;
    if (validScancode(sc)) a.keys[sc] = false;
    if (sc == fireKey()) {
        a.fireIntoName = false;
        a.dropText = false;
    }
}

static void mouseAt(int32_t x, int32_t y) {
    a.mouseSteering = true;
    a.mouseX = x;
    a.mouseY = y;
}

static void mouseMotion(const SDL_MouseMotionEvent* motion) {
    mouseAt(motion->x, motion->y);
    if (a.rebinding != -1) return;
    int32_t item = mouseItem(a.game.scene, a.mouseX, a.mouseY);
    if (a.game.scene == SceneHall) {
        int32_t row = hallRowAt(a.mouseX, a.mouseY);
        if (row >= 0 && (a.replays.hallReplays & (1u << row))) a.replays.hallPick = row;
    }
    if (item < 0) return;
    a.menuCursor = item;
    if (item != PrefsClear) a.confirmClear = false;
}

// The band of the ENTER TO SAVE line under the typed name.
static bool onSaveLine(int32_t y) { return y >= 205 && y <= 226; }

static void mouseDown(const SDL_MouseButtonEvent* button) {
    a.mouseDown = true;
    if (a.game.scene == ScenePlay && a.settings.mouseControl) a.firePressed = true;
    mouseAt(button->x, button->y);
    int32_t value = a.game.scene;
    if (value == ScenePause) {
        if (a.settings.mouseControl) resume();
        return;
    }
    if (value == SceneNameEntry) {
        if (onSaveLine(a.mouseY)) finishName();
        return;
    }
    if (value == SceneGameOver) {
        completeRun();
        return;
    }
    if (sceneRow(value)->inPlay || a.rebinding >= 0) return;
    bool alt = (SDL_GetModState() & KMOD_ALT) != 0;
    int32_t item = mouseItem(value, a.mouseX, a.mouseY);
    if (item >= 0) {
        a.menuCursor = item;
        choose(false, alt);
    } else if (value == SceneHall) {
        // A row with a replay is watched; a click anywhere else goes back, as it always did.
        int32_t row = hallRowAt(a.mouseX, a.mouseY);
        a.replays.hallPick = row >= 0 && (a.replays.hallReplays & (1u << row)) ? row : -1;
        choose(false, alt);
    } else if (value == SceneHelp || value == SceneAbout) {
        choose(false, alt);
    }
}

// A pad watches as the keys do: Back or B leaves, A or Start pauses, the D-pad's right changes speed.
static void padWatch(uint8_t button) {
    if (button == SDL_CONTROLLER_BUTTON_BACK || button == SDL_CONTROLLER_BUTTON_B) watchKey(SDL_SCANCODE_ESCAPE);
    else if (button == SDL_CONTROLLER_BUTTON_A || button == SDL_CONTROLLER_BUTTON_START) watchKey(SDL_SCANCODE_P);
    else if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        watchKey(a.replays.watch.speed == 1 ? SDL_SCANCODE_2 : a.replays.watch.speed == 2 ? SDL_SCANCODE_4 : SDL_SCANCODE_1);
}

// While a run is watched the controls belong to the watcher; in the attract mode any key, button,
// click or mouse motion gives the title back.
static bool watchEvent(const SDL_Event* e) {
    if (!a.replays.watch.on) return false;
    switch (e->type) {
    case SDL_KEYDOWN:
        if (!e->key.repeat) watchKey(e->key.keysym.scancode);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
        if (!a.replays.watch.attract) {
            padWatch(e->cbutton.button);
            return true;
        }
        stopWatching();
        return true;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
        if (a.replays.watch.attract) stopWatching();
        return e->type != SDL_MOUSEMOTION;
    default: return false;
    }
}

static bool isInput(uint32_t type) {
    return type == SDL_KEYDOWN || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN ||
           type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERAXISMOTION || type == SDL_TEXTINPUT;
}

void event(const SDL_Event* e) {
    if (isInput(e->type)) a.idleTicks = 0;
    if (watchEvent(e)) return;
    switch (e->type) {
    case SDL_QUIT: a.quitRequested = true; break;
    case SDL_LOCALECHANGED:
        if (a.settings.language == 0) a.activeLanguage = systemLanguage();
        break;
    case SDL_WINDOWEVENT:
        if (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost();
        break;
    case SDL_KEYDOWN: keyDown(&e->key); break;
    case SDL_KEYUP: keyUp(&e->key); break;
    case SDL_TEXTINPUT:
        if (a.game.scene == SceneNameEntry) nameText(e->text.text);
        break;
    case SDL_MOUSEMOTION: mouseMotion(&e->motion); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e->button.button == SDL_BUTTON_LEFT) mouseDown(&e->button);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e->button.button == SDL_BUTTON_LEFT) a.mouseDown = false;
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: padEvent(e); break;
    }
}
