#include "frontend/play_screen.h"

#include <cstdio>

#include "frontend/hud.h"
#include "frontend/panel.h"
#include "frontend/sprite.h"
#include "shell/state.h"
#include "text/catalog.h"

enum { EnemyShotSprite = 2000, LaserSprite = 3000, ShipSprite = 500, ExplosionSprite = 4000 };

void drawHyperspace() {
    centred(176, message(a.activeLanguage, 41), 1, 225, 225, 255);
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

// Four frames of six ticks each, from 24 ticks left down to 1.
static void explosions() {
    for (const Explosion& blast : a.game.explosions) {
        if (!blast.timer) continue;
        int32_t frame = (24 - blast.timer) / 6;
        drawSprite(ExplosionSprite + 4 * (blast.big ? 1 : 0) + frame, blast.x, blast.y);
    }
}

static bool shipShown(int32_t value) {
    return value != SceneShipLost && value != SceneGameOver && value != SceneNameEntry;
}

static const char* said(int32_t row) {
    return message(a.activeLanguage, row);
}

static void waveIntroBox() {
    char line[128];
    std::snprintf(line, sizeof line, said(47), a.game.wave);
    centred(177, line, 1, 255, 230, 119);
    if (a.game.extraShip) centred(197, said(48), 1, 255, 152, 96);
}

static void nameEntryBox() {
    char line[128];
    std::snprintf(line, sizeof line, "%s_", a.typedName);
    centred(167, said(51), 1, 255, 230, 119);
    centred(188, line, 1, 255, 255, 255);
    centred(207, said(52), 1, 173, 174, 231);
}

static void messageBox(int32_t value) {
    bool boxed = value == SceneWaveIntro || value == ScenePause || value == SceneGameOver || value == SceneNameEntry;
    if (!boxed) return;
    panel(63, 158, 386, 69);
    if (value == SceneWaveIntro) waveIntroBox();
    if (value == ScenePause) centred(186, said(49), 1, 255, 230, 119);
    if (value == SceneGameOver) centred(183, said(50), 2, 255, 94, 72);
    if (value == SceneNameEntry) nameEntryBox();
}

void drawPlay() {
    int32_t value = a.game.scene;
    enemies();
    shots();
    explosions();
    if (shipShown(value)) drawSprite(ShipSprite + a.settings.shipModel, a.game.shipX, 352);
    drawHud();
    messageBox(value);
}
