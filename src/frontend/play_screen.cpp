#include "frontend/play_screen.h"

#include <cstdio>

#include "core/state.h"
#include "frontend/blast.h"
#include "frontend/hud.h"
#include "frontend/menu_action.h"
#include "frontend/name_entry.h"
#include "frontend/panel.h"
#include "frontend/pause_keys.h"
#include "frontend/screen_table.h"
#include "frontend/runs.h"
#include "frontend/scene_change.h"
#include "frontend/sprite.h"
#include "frontend/watch.h"
#include "game/formation.h"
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

// The box's side columns, left and right of its centred lines.
enum { BoxLeftColumn = 123, BoxRightColumn = 389 };

static void centredAt(int32_t x, int32_t y, const char* line, int32_t scale, uint8_t red, uint8_t green, uint8_t blue) {
    text(x - textWidth(line, scale) / 2, y, line, scale, red, green, blue);
}

// The name of each wave's enemy, wave by wave; the tenth brings back the eighth's brooches.
static const int32_t enemyNames[Waves] = {
    MsgEnemyJackdaw, MsgEnemyCoin,   MsgEnemyRook,    MsgEnemyWatch,   MsgEnemyKey,  MsgEnemyMoth,   MsgEnemyPearl,
    MsgEnemyBrooch,  MsgEnemyRaven,  MsgEnemyBrooch,  MsgEnemyEmerald, MsgEnemyRing, MsgEnemyMagpie, MsgEnemyCrown};

// The coming wave's enemy, twice its size and flapping, in both side columns, and its name.
static void comingEnemy() {
    const Pattern* row = wavePattern(a.game.wave);
    if (!row) return;
    int32_t sprite = row->sprites[(a.game.timer / 8) % row->frames];
    drawSpriteScaled(sprite, BoxLeftColumn, 192, 2.0f);
    drawSpriteScaled(sprite, BoxRightColumn, 192, 2.0f);
    centred(a.game.extraShip ? 212 : 197, said(enemyNames[a.game.wave - 1]), 1, 173, 174, 231);
}

static void waveIntroBox() {
    char line[128];
    std::snprintf(line, sizeof line, said(MsgPrepareForWave), a.game.wave);
    centred(177, line, 1, 255, 230, 119);
    if (a.game.extraShip) centred(197, said(MsgExtraShipGranted), 1, 255, 152, 96);
    comingEnemy();
}

static void pauseBox() {
    centred(186, said(MsgPaused), 1, 255, 230, 119);
    char resume[64], leave[64], line[160];
    pauseKeyNames(resume, sizeof resume, leave, sizeof leave);
    std::snprintf(line, sizeof line, "%s: %s   %s: %s", resume, said(MsgResume), leave, said(MsgLeave));
    centred(206, line, 1, 173, 174, 231);
}

// The run's results in the side columns: the rank it takes in the hall on the left (a practice
// run, or a watched one, takes none), the final score and wave on the right.
static void results() {
    char line[64];
    if (practiceRun()) {
        centredAt(BoxLeftColumn, 186, said(MsgPractice), 1, 120, 230, 160);
    } else if (!a.replays.watch.on) {
        centredAt(BoxLeftColumn, 170, said(MsgRank), 1, 173, 174, 231);
        int32_t rank = rankReached(a.game.score);
        if (rank) std::snprintf(line, sizeof line, "%d", rank);
        else std::snprintf(line, sizeof line, "-");
        centredAt(BoxLeftColumn, 184, line, 2, 255, 223, 100);
    }
    centredAt(BoxRightColumn, 166, said(MsgScore), 1, 173, 174, 231);
    std::snprintf(line, sizeof line, "%06d", a.game.score);
    centredAt(BoxRightColumn, 178, line, 1, 255, 255, 255);
    centredAt(BoxRightColumn, 196, said(MsgWave), 1, 173, 174, 231);
    std::snprintf(line, sizeof line, "%d", a.game.wave);
    centredAt(BoxRightColumn, 208, line, 1, 255, 255, 255);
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
    results();
    if (a.pads.active || a.touchShown) letterWheel();
}

static void messageBox(SceneBox box) {
    if (box == BoxNone) return;
    panel(63, 158, 386, 69);
    switch (box) {
    case BoxNone: return;
    case BoxWaveIntro: waveIntroBox(); return;
    case BoxPaused: pauseBox(); return;
    case BoxGameOver:
        centred(183, said(MsgGameOver), 2, 255, 94, 72);
        results();
        return;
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
