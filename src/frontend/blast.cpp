#include "frontend/blast.h"

#include "core/state.h"
#include "frontend/runs.h"
#include "frontend/sprite.h"
#include "frontend/watch.h"
#include "game/explosion.h"

enum {
    ShipCentreY = 352,
    WreckTicks = 179,    // the ship-lost wait
    FlashTicks = 10,     // the screen flashes white this long after the hit
    FadeFrom = 110,      // the wreck starts to fade out here
    FireDim = 60,        // the fire burns full until here, then dies down
    FireOut = 130,       // and is out here
    PieceGrid = 3,       // the ship breaks into PieceGrid x PieceGrid pieces
};

// An explosion spans `from` times the sprite's edge on its first tick and `to` times on its last,
// so a burst fills more than the thing it replaces and keeps swelling while its frames fade.
static float blastScale(const Explosion& blast) {
    float age = float(ExplosionTicks - blast.timer) / float(ExplosionTicks - 1);
    float from = blast.big ? 3.5f : 2.0f, to = blast.big ? 5.0f : 3.0f;
    return from + (to - from) * age;
}

// FEWER FLASHES keeps a burst's size and shape but not its white peak: white comes out as the fire's
// orange, or a mid gray in grayscale. Off again with bright false.
static void peak(SDL_Texture* texture, bool bright) {
    if (!texture || !fewerFlashesShown()) return;
    if (bright) SDL_SetTextureColorMod(texture, 255, 255, 255);
    else if (a.settings.grayscale) SDL_SetTextureColorMod(texture, 150, 150, 150);
    else SDL_SetTextureColorMod(texture, 255, 140, 70);
}

void drawExplosions() {
    for (const Explosion& blast : a.game.explosions) {
        if (!blast.timer) continue;
        int32_t frame = (ExplosionTicks - blast.timer) * ExplosionFrames / ExplosionTicks;
        int32_t id = ExplosionSprites + ExplosionFrames * (blast.big ? 1 : 0) + frame;
        peak(spriteTexture(id), false);
        drawSpriteScaled(id, blast.x, blast.y, blastScale(blast));
        peak(spriteTexture(id), true);
    }
}

// Opacity of the wreck's pieces and smoke at tick t: full, then down to nothing by the respawn.
static Uint8 wreckAlpha(int32_t t) {
    if (t <= FadeFrom) return 255;
    if (t >= WreckTicks) return 0;
    return Uint8(255 * (WreckTicks - t) / (WreckTicks - FadeFrom));
}

static void withAlpha(SDL_Texture* texture, Uint8 alpha, const SDL_Rect* source, const SDL_FRect* place, double angle) {
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopyExF(a.renderer, texture, source, place, angle, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureAlphaMod(texture, 255);
}

static void flash(int32_t t) {
    if (t >= FlashTicks || fewerFlashesShown()) return;
    SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(a.renderer, 255, 255, 255, Uint8(7 * (FlashTicks - t)));
    SDL_RenderFillRect(a.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_NONE);
}

// Smoke clouds that rise and spread from the fire, and the fire itself burning down under them.
static void fireAndSmoke(float x, int32_t t) {
    static const float clouds[3][3] = {{-9.0f, 0.0f, 0.10f}, {8.0f, -4.0f, 0.14f}, {0.0f, -10.0f, 0.18f}};
    if (t < ExplosionTicks - 6) return;
    float age = float(t - (ExplosionTicks - 6));
    Uint8 alpha = wreckAlpha(t);
    for (const float* cloud : clouds) {
        SDL_Texture* smoke = spriteTexture(ExplosionSprites + 2 * ExplosionFrames - 1);
        if (!smoke) break;
        float s = a.art[ExplosionSprites + 2 * ExplosionFrames - 1].size * (1.6f + age / 70.0f);
        float cx = x + cloud[0] * (1.0f + age / 80.0f), cy = ShipCentreY + cloud[1] - cloud[2] * age;
        SDL_FRect place = {cx - s / 2, cy - s / 2, s, s};
        withAlpha(smoke, Uint8(alpha / 2), nullptr, &place, cloud[2] * age * 4.0f);
    }
    // The fire, the enemy burst's fireball, flickers and dies down by the fade.
    if (t >= FireOut) return;
    int32_t id = ExplosionSprites + 1;
    SDL_Texture* fire = spriteTexture(id);
    if (!fire) return;
    float s = a.art[id].size * (2.4f - 1.4f * age / float(FireOut) + 0.2f * float((t / 3) % 2));
    SDL_FRect place = {x - s / 2, ShipCentreY + 2 - s / 2, s, s};
    peak(fire, false);
    withAlpha(fire, t < FireDim ? 255 : Uint8(255 * (FireOut - t) / (FireOut - FireDim)), nullptr, &place, 0.0);
    peak(fire, true);
}

// The ship's own picture cut into a grid; each piece flies off from where it sat, slowing and
// tumbling, with its speed and spin from a fixed table so every loss looks alike and replays alike.
static void pieces(float x, int32_t t) {
    static const float flights[PieceGrid * PieceGrid][3] = {
        {-1.1f, -0.9f, 7.0f}, {0.2f, -1.4f, -5.0f}, {1.2f, -0.8f, 9.0f},  {-1.4f, 0.1f, -8.0f}, {0.3f, -0.5f, 4.0f},
        {1.3f, 0.2f, -6.0f},  {-0.9f, 0.7f, 5.0f},  {-0.2f, 0.9f, -9.0f}, {1.0f, 0.8f, 6.0f}};
    int32_t id = ShipSprites + shownShipModel();
    SDL_Texture* ship = spriteTexture(id);
    if (!ship) return;
    int w = 0, h = 0;
    SDL_QueryTexture(ship, nullptr, nullptr, &w, &h);
    float edge = a.art[id].size / float(PieceGrid);
    float travel = float(t) / (1.0f + float(t) / 70.0f);
    for (int32_t i = 0; i < PieceGrid * PieceGrid; i++) {
        int32_t column = i % PieceGrid, row = i / PieceGrid;
        SDL_Rect source = {column * w / PieceGrid, row * h / PieceGrid, w / PieceGrid, h / PieceGrid};
        float cx = x + (float(column) - 1.0f) * edge + flights[i][0] * travel;
        float cy = ShipCentreY + (float(row) - 1.0f) * edge + flights[i][1] * travel;
        // Drawn a little larger than the cut, so the pieces read as pieces at a glance.
        SDL_FRect place = {cx - edge * 0.8f, cy - edge * 0.8f, edge * 1.6f, edge * 1.6f};
        withAlpha(ship, wreckAlpha(t), &source, &place, double(flights[i][2] * float(t)));
    }
}

void drawWreck() {
    if (a.game.scene != SceneShipLost) return;
    int32_t t = a.game.timer;
    fireAndSmoke(a.game.shipX, t);
    pieces(a.game.shipX, t);
    flash(t);
}
