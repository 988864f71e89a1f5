/*
 * Takes one SDL event at a time down a chain where an earlier taker can swallow it: the attract
 * mode, then a watched run, then the handler for its type. The handlers record what is held and
 * latch shots in the shared state a, while presses go on as menu actions or to a waiting key
 * capture. The order of steps decides which scene a press is judged by.
 */
#include "frontend/event.h"

#include <cstring>

#include "core/state.h"
#include "frontend/attract.h"
#include "frontend/controls.h"
#include "frontend/fullscreen.h"
#include "frontend/gamepad.h"
#include "frontend/key_actions.h"
#include "frontend/name_entry.h"
#include "frontend/play_screen.h"
#include "frontend/rebind.h"
#include "frontend/screens.h"
#include "frontend/touch_input.h"
#include "frontend/watch.h"
#include "game/scene.h"
#include "text/language.h"

static bool fireKey(int32_t sc) { return keyControl(sc) == ControlFire; }

// Drops everything held at once, so no key, button or pad keeps steering or firing while the
// window is away. The latched shot goes too, and a later key-up finds its entry already false.
static void focusLost() {
    a.mouseDown = false;
    a.firePressed = false;
    std::memset(a.keys, 0, sizeof a.keys);
    a.fireIntoName = false;
    a.touchHeld = false;
    releasePads();
    pausePlay();
}

void keyAction(int32_t sc, bool alt) {
    // Both captures share a.rebinding, negative when no row is waiting, so the scene decides which
    // of them takes the key.
    if (a.game.scene == ScenePrefs && a.rebinding >= 0) captureKey(sc);
    else if (a.game.scene == SceneControls && a.rebinding >= 0) captureControlKey(sc);
    else screenAction(keyActions(sc), alt);
}

static void keyDown(const SDL_KeyboardEvent* key) {
    int32_t sc = key->keysym.scancode;
    bool alt = (key->keysym.mod & KMOD_ALT) != 0;
    if (validScancode(sc)) a.keys[sc] = true;
    // A press latches fire even when it ends before the next tick.
    if (a.game.scene == ScenePlay && !key->repeat && fireKey(sc)) a.firePressed = true;
    if (a.game.scene == SceneNameEntry && fireKey(sc)) nameFireKey(key->repeat != 0);
    // Name entry has to see repeats, so this return comes after it; below, one long press toggles
    // the window or acts on a menu just once.
    if (key->repeat) return;
    // The full-screen keys belong to the window in every scene, the preferences' key capture
    // included; only the CONTROLS page's capture takes them, to bind them elsewhere.
    if (keyControl(sc) == ControlFullscreen && !capturingKey()) {
        toggleFullscreen();
        return;
    }
    keyAction(sc, alt);
}

static void keyUp(const SDL_KeyboardEvent* key) {
    int32_t sc = key->keysym.scancode;
    if (validScancode(sc)) a.keys[sc] = false;
    if (fireKey(sc)) {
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
    screenPoint(a.mouseX, a.mouseY);
}

static void mouseDown(const SDL_MouseButtonEvent* button) {
    a.mouseDown = true;
    // Tested before screenClick, which can change the scene, so a click made on a menu does not
    // count as a shot in the play it opens.
    if (a.game.scene == ScenePlay && a.settings.mouseControl) a.firePressed = true;
    mouseAt(button->x, button->y);
    screenClick(a.mouseX, a.mouseY, (SDL_GetModState() & KMOD_ALT) != 0);
}

// A key while watching: 1, 2 and 4 set the speed, the full-screen keys belong to the window as
// ever, and the rest are menu actions.
static void watchKeyDown(int32_t sc) {
    if (keyControl(sc) == ControlFullscreen) toggleFullscreen();
    else if (sc == SDL_SCANCODE_1 || sc == SDL_SCANCODE_2 || sc == SDL_SCANCODE_4) watchSpeed(sc - SDL_SCANCODE_1 + 1);
    else watchAction(keyActions(sc));
}

// While a run is watched the controls belong to the watcher; in the attract mode any key, button,
// click or mouse motion gives the title back.
static bool watchEvent(const SDL_Event* e) {
    if (!a.replays.watch.on) return false;
    switch (e->type) {
    case SDL_KEYDOWN:
        if (!e->key.repeat) watchKeyDown(e->key.keysym.scancode);
        return true;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
        if (a.replays.watch.attract) stopWatching();
        // Motion is passed on so the pointer position stays current; a click ends here and cannot
        // also act on the screen behind.
        return e->type != SDL_MOUSEMOTION;
    // Releases, focus loss, quitting and pad events still reach their usual handlers, so a key let
    // go while watching does not stay marked held.
    default: return false;
    }
}

static bool isInput(uint32_t type) {
    return type == SDL_KEYDOWN || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN ||
           type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERAXISMOTION || type == SDL_TEXTINPUT;
}

void event(const SDL_Event* e) {
    if (isInput(e->type) && attractInput()) return;
    if (e->type == SDL_KEYDOWN || e->type == SDL_CONTROLLERBUTTONDOWN) touchSetAside();
    if (watchEvent(e)) return;
    switch (e->type) {
    case SDL_QUIT: a.quitRequested = true; break;
    case SDL_LOCALECHANGED:
        // Zero means the language follows the system; a chosen one is left alone.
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
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: touchEvent(&e->tfinger); break;
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: padEvent(e); break;
    }
}
