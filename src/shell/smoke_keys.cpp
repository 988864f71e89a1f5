/*
 * Plays a scripted game by pushing key events and running ticks, then reads the state record to
 * see what came of them. The three parts share that state, so their order matters: the first ends
 * in play, the second goes from there to the title, and the third starts at the title. The first
 * failed check skips the rest.
 */
#include "shell/smoke_keys.h"

#include "core/state.h"
#include "frontend/layout.h"
#include "selftest/keys.h"
#include "shell/tick.h"

static void ticks(int count) {
    for (int i = 0; i < count; i++) tick();
}

// Holds a key for six ticks, as a player steering briefly would.
static void hold(int32_t scancode) {
    pushKey(SDL_KEYDOWN, scancode, 0);
    ticks(6);
    pushKey(SDL_KEYUP, scancode, 0);
}

static bool startsAndSteers() {
    tap(SDL_SCANCODE_RETURN, KMOD_ALT);
    if (a.game.scene != SceneWaveIntro || !a.settings.mouseControl) return false;
    ticks(181);
    if (a.game.scene != ScenePlay) return false;
    hold(SDL_SCANCODE_LEFT);
    float afterLeft = a.game.shipX;
    if (!(afterLeft < 256.0f)) return false;
    hold(SDL_SCANCODE_X);
    return a.game.shipX > afterLeft;
}

static bool firesPausesAndLeaves() {
    tap(SDL_SCANCODE_SPACE, 0);
    // The shot is looked for only after a tick has run, since the tick is what reads the controls.
    ticks(1);
    if (!a.game.shots[0].active) return false;
    tap(SDL_SCANCODE_P, 0);
    if (a.game.scene != ScenePause) return false;
    tap(SDL_SCANCODE_SPACE, 0);
    if (a.game.scene != ScenePlay) return false;
    tap(SDL_SCANCODE_ESCAPE, 0);
    return a.game.scene == SceneTitle;
}

static bool rebindsFire() {
    tap(SDL_SCANCODE_DOWN, 0);
    tap(SDL_SCANCODE_RETURN, 0);
    if (a.game.scene != ScenePrefs) return false;
    a.menuCursor = PrefsFireKey;
    tap(SDL_SCANCODE_RETURN, 0);
    tap(SDL_SCANCODE_F, 0);
    // The new binding stays in a.settings after the test.
    if (a.settings.bindings[BindFire] != SDL_SCANCODE_F) return false;
    tap(SDL_SCANCODE_ESCAPE, 0);
    tap(SDL_SCANCODE_RETURN, KMOD_ALT);
    ticks(181);
    tap(SDL_SCANCODE_F, 0);
    ticks(1);
    return a.game.scene == ScenePlay && a.game.shots[0].active;
}

bool testShortcuts() {
    return startsAndSteers() && firesPausesAndLeaves() && rebindsFire();
}
