#include "frontend/play_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/blast.h"
#include "frontend/hud.h"
#include "frontend/menu_action.h"
#include "frontend/name_entry.h"
#include "frontend/panel.h"
#include "frontend/screen_table.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/sprite.h"
#include "frontend/watch.h"
#include "game/scene.h"
#include "online/online.h"
#include "text/alphabet.h"
#include "text/catalog.h"
#include "text/font.h"

void drawHyperspace() {
    centred(176, message(a.activeLanguage, MsgHyperspaceJump), 1, 225, 225, 255);
}

static void enemies() {
    for (const Enemy& enemy : a.game.enemies)
        if (enemy.alive) drawSprite(enemy.sprite, enemy.x, enemy.y);
}

// A laser shot and the enemy shot of the same slot are drawn together, slot by slot.
static void shots() {
    for (int32_t i = 0; i < MaxShots; i++) {
        const Shot* laser = &a.game.shots[i];
        const Shot* enemyShot = &a.game.enemyShots[i];
        if (laser->active) drawSprite(LaserSprite, laser->x, laser->y);
        if (enemyShot->active) drawSprite(EnemyShotSprite, enemyShot->x, enemyShot->y);
    }
}

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

static void waveIntroBox() {
    char line[128];
    std::snprintf(line, sizeof line, said(MsgPrepareForWave), a.game.wave);
    centred(177, line, 1, 255, 230, 119);
    if (a.game.extraShip) centred(197, said(MsgExtraShipGranted), 1, 255, 152, 96);
}

// With a pad in use, a row of the alphabet under the box: the letter A adds in the middle, lit.
static void letterWheel() {
    panel(63, 232, 386, 44);
    const int32_t around = 7;
    for (int32_t i = -around; i <= around; i++) {
        char letter[4];
        alphabetLetter(a.activeLanguage, a.wheelLetter + i, letter);
        int32_t x = 256 + i * 20 - textWidth(letter, 1) / 2;
        if (i == 0) text(x, 240, letter, 1, 255, 223, 100);
        else text(x, 240, letter, 1, 150, 150, 190);
    }
    centred(258, said(a.pads.active ? MsgPadName : MsgTouchName), 1, 173, 174, 231);
}

static void nameEntryBox() {
    char line[128];
    std::snprintf(line, sizeof line, "%s_", a.typedName);
    centred(167, said(MsgEnterYourName), 1, 255, 230, 119);
    centred(188, line, 1, 255, 255, 255);
    centred(207, said(MsgEnterToSave), 1, 173, 174, 231);
    if (a.pads.active || a.touchShown) letterWheel();
}

static void messageBox(SceneBox box) {
    if (box == BoxNone) return;
    panel(63, 158, 386, 69);
    switch (box) {
    case BoxNone: return;
    case BoxWaveIntro: waveIntroBox(); return;
    case BoxPaused: centred(186, said(MsgPaused), 1, 255, 230, 119); return;
    case BoxGameOver: centred(183, said(MsgGameOver), 2, 255, 94, 72); return;
    case BoxNameEntry: nameEntryBox(); return;
    }
}

void drawPlay() {
    const ScreenRow* row = screenRow(a.game.scene);
    enemies();
    shots();
    drawWreck();
    drawExplosions();
    if (row->shipDrawn) drawSprite(ShipSprites + shownShipModel(), a.game.shipX, 352);
    drawHud();
    messageBox(row->box);
}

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
    sendRun(runName());
    changeScene(SceneTitle);
}

// A watched run is held by its watcher instead: its game record is the recording's, not a game to pause.
void pausePlay() {
    if (a.replays.watch.on) holdWatching();
    else if (sceneRow(a.game.scene)->pausable) pause();
}

void playAction(uint32_t actions) {
    if (actions & ActionLeave) leaveGame();
    else if ((actions & ActionPause) && sceneRow(a.game.scene)->pausable) pause();
    else if ((actions & (ActionPause | ActionFire)) && a.game.scene == ScenePause) resume();
}

void playClick() {
    if (a.game.scene == ScenePause && a.settings.mouseControl) resume();
}
