/*
 * Turns SDL finger events into steering, fire presses, screen actions and clicks, and draws the
 * touch buttons. touchEvent hands a new finger to fingerDown and matches moves and lifts by finger
 * id. Two fingers can be tracked at once: one that steers or points (touchHeld, touchFinger) and
 * one on the FIRE area (touchFiring, touchFireFinger). Hit testing and drawing both ask place()
 * which buttons the scene has, so the two agree. touchRepeatsFire counts its own calls, so it has
 * to be called once per tick.
 */
#include "frontend/touch_input.h"

#include "core/state.h"
#include "frontend/attract.h"
#include "frontend/menu_action.h"
#include "frontend/name_entry.h"
#include "frontend/screens.h"
#include "frontend/touch.h"
#include "frontend/watch.h"
#include "game/scene.h"

static TouchPlace place() {
    switch (a.game.scene) {
    case SceneHall:
    case ScenePrefs:
    case SceneOptions:
    case SceneControls:
    case SceneHelp:
    case SceneAbout: return PlaceMenu;
    case SceneNameEntry: return PlaceNameEntry;
    case ScenePause: return PlaceOther;
    }
    // The pause is answered above, so it gets no pause button whatever its scene row says.
    if (!sceneRow(a.game.scene)->inPlay) return PlaceOther;
    return a.options.touch == TouchButtons ? PlaceInPlayFire : PlaceInPlay;
}

// Falls back to the main window when the event's window is not found. With neither, the size stays
// 0 x 0 and touchPoint answers the screen's centre.
static TouchPoint pointOf(const SDL_TouchFingerEvent* finger) {
    int32_t w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(finger->windowID)) SDL_GetWindowSize(window, &w, &h);
    else if (a.window) SDL_GetWindowSize(a.window, &w, &h);
    return touchPoint(finger->x, finger->y, w, h);
}

// A letter of the row under the name is pointed at and taken, as a pad would.
static void nameTap(TouchPoint p) {
    switch (touchArea(PlaceNameEntry, p)) {
    case TouchLetter: {
        int32_t steps = touchLetter(p);
        // At most one of the two loops runs. A tap three letters right of the middle sends Right
        // three times and then picks; a tap on the middle letter only picks.
        for (; steps < 0; steps++) nameAction(ActionLeft);
        for (; steps > 0; steps--) nameAction(ActionRight);
        nameAction(ActionPick);
        return;
    }
    case TouchErase: nameAction(ActionErase); return;
    case TouchSave: finishName(); return;
    case TouchScreen:
    case TouchPause:
    case TouchFire:
    case TouchBack: return;
    }
}

// Watching: the back button leaves, any other tap holds or goes on; the attract mode ends at a touch.
static void watchTap(TouchArea area) {
    if (area == TouchBack) watchAction(ActionBack);
    else watchAction(ActionPause);
}

static bool inPlay(TouchPlace where) { return where == PlaceInPlay || where == PlaceInPlayFire; }

static void fingerDown(const SDL_TouchFingerEvent* finger) {
    a.touchShown = true;
    TouchPoint p = pointOf(finger);
    TouchPlace where = place();
    TouchArea area = touchArea(where, p);
    // Tested before touchHeld, so one finger can fire while another steers. A further finger on
    // the area is ignored, which keeps the id of the one whose lift ends the firing.
    if (area == TouchFire) {
        if (a.touchFiring) return;
        a.touchFiring = true;
        a.touchFireFinger = finger->fingerId;
        a.firePressed = true;
        return;
    }
    if (a.touchHeld) return; // a second finger steers nothing
    // Comes before the button tests, so during a replay the taps go to the watch controls and not
    // to the screen.
    if (a.replays.watch.on) {
        watchTap(area);
        return;
    }
    if (area == TouchPause) {
        screenAction(ActionPause, false);
    } else if (area == TouchBack) {
        screenAction(ActionBack | ActionLeave, false);
    } else if (where == PlaceNameEntry) {
        nameTap(p);
    } else if (a.game.scene == ScenePause) {
        screenAction(ActionPause, false);
    } else {
        // Only a finger that reaches this branch is held. One that pressed a button or a letter is
        // not tracked, so its later moves and lift do nothing.
        a.touchHeld = true;
        a.touchFinger = finger->fingerId;
        a.mouseX = p.x;
        a.mouseY = p.y;
        // In play without a FIRE area the touch itself is the first shot; with one, this finger
        // only steers. Elsewhere it points and then clicks, as a mouse would.
        if (where == PlaceInPlay) {
            a.firePressed = true;
        } else if (where != PlaceInPlayFire) {
            screenPoint(p.x, p.y);
            screenClick(p.x, p.y, false);
        }
    }
}

void touchEvent(const SDL_TouchFingerEvent* finger) {
    if (attractInput()) return;
    if (finger->type == SDL_FINGERDOWN) {
        fingerDown(finger);
        return;
    }
    // The firing finger never steers, and sliding off the area does not stop it; only its lift
    // does.
    if (a.touchFiring && finger->fingerId == a.touchFireFinger) {
        a.touchFiring = finger->type != SDL_FINGERUP;
        return;
    }
    if (!a.touchHeld || finger->fingerId != a.touchFinger) return;
    TouchPoint p = pointOf(finger);
    a.mouseX = p.x;
    a.mouseY = p.y;
    if (finger->type == SDL_FINGERUP) {
        a.touchHeld = false;
        // The scene is looked up again here, since the tap may have changed it since the finger
        // went down.
        if (!inPlay(place())) a.mouseDown = false;
    }
}

// With both holds cleared, later moves and lifts of fingers still down match nothing. The buttons
// stay hidden until the next finger comes down.
void touchSetAside() {
    a.touchShown = false;
    a.touchHeld = false;
    a.touchFiring = false;
}

// A steering finger fires only in TouchFollow and only while the scene is in play, so leaving play
// stops it without a lift. A finger on the FIRE area counts until it lifts or touch is set aside.
bool touchFires() {
    return (a.touchHeld && a.options.touch == TouchFollow && inPlay(place())) || a.touchFiring;
}

bool touchRepeatsFire() {
    if (!touchFires()) {
        a.touchFireTicks = 0;
        return false;
    }
    // Counting before the test makes the first tick 1, so the first repeat comes on the tenth; the
    // press at touchdown is fingerDown's.
    return touchRepeats(++a.touchFireTicks);
}

// Two bars of a pause sign, or the arrow of a back button, on a dark square.
static void button(int32_t x, int32_t y, bool pause) {
    SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(a.renderer, 20, 20, 40, 110);
    SDL_Rect square = {x, y, TouchButtonSize, TouchButtonSize};
    SDL_RenderFillRect(a.renderer, &square);
    SDL_SetRenderDrawColor(a.renderer, 230, 230, 255, 140);
    SDL_RenderDrawRect(a.renderer, &square);
    if (pause) {
        // The bars cover columns 10 to 13 and 18 to 21 of the 32-pixel square, leaving 10 free on
        // each side.
        SDL_Rect bars[] = {{x + 10, y + 8, 4, 16}, {x + 18, y + 8, 4, 16}};
        SDL_RenderFillRects(a.renderer, bars, 2);
    } else {
        // Each column is two pixels taller than the one before, from a tip of 1 at x + 10 to 15 at
        // x + 17, where the shaft begins.
        for (int32_t i = 0; i < 8; i++) {
            SDL_RenderDrawLine(a.renderer, x + 10 + i, y + 16 - i, x + 10 + i, y + 16 + i);
        }
        SDL_Rect shaft = {x + 17, y + 14, 8, 4};
        SDL_RenderFillRect(a.renderer, &shaft);
    }
    // The blend mode stays set on the renderer, so it is put back for whatever is drawn next.
    SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_NONE);
}

// A large square with a ring in it: the FIRE area.
static void fireArea() {
    SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(a.renderer, 60, 20, 20, 90);
    SDL_Rect square = {TouchFireX, TouchFireY, TouchFireSize, TouchFireSize};
    SDL_RenderFillRect(a.renderer, &square);
    // The outline is more opaque while a finger holds the area, to show that it is firing.
    SDL_SetRenderDrawColor(a.renderer, 255, 200, 180, a.touchFiring ? 200 : 120);
    SDL_RenderDrawRect(a.renderer, &square);
    SDL_Rect inner = {TouchFireX + 16, TouchFireY + 16, TouchFireSize - 32, TouchFireSize - 32};
    SDL_RenderDrawRect(a.renderer, &inner);
    SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_NONE);
}

void drawTouchButtons() {
    if (!a.touchShown || a.replays.watch.on) return;
    switch (place()) {
    case PlaceInPlay: button(TouchPauseX, TouchPauseY, true); return;
    case PlaceInPlayFire:
        button(TouchPauseX, TouchPauseY, true);
        fireArea();
        return;
    case PlaceMenu: button(TouchBackX, TouchBackY, false); return;
    case PlaceNameEntry:
    case PlaceOther: return;
    }
}
