/*
 * Sets up a game record and advances the random state it carries, so one seed gives one sequence
 * of draws.
 */
#include "game/game.h"

#include <cstddef>
#include <cstring>

#include "game/formation.h"

void begin(Game* game, bool skipHyperspace, uint32_t seed) {
    beginAt(game, skipHyperspace, seed, 1);
}

void beginAt(Game* game, bool skipHyperspace, uint32_t seed, int32_t wave) {
    std::memset(game, 0, offsetof(Game, shots));
    // Xorshift never leaves 0, so a zero seed becomes 1.
    game->randomState = seed ? seed : 1;
    game->wave = wave;
    game->lives = 3;
    game->shipX = 256.0f;
    std::memset(game->shots, 0, sizeof(Game) - offsetof(Game, shots));
    // Reads the wave and draws from randomState, so both are set first.
    makeFormation(game);
    scene(game, skipHyperspace ? SceneWaveIntro : SceneHyperspace);
    game->sounds = skipHyperspace ? 0u : static_cast<uint32_t>(SoundHyperspace);
}

// The high half of bits must be 0, or the OR garbles the float.
uint64_t inputWord(uint64_t bits, float mouseX) {
    uint32_t x;
    std::memcpy(&x, &mouseX, sizeof x);
    return bits | static_cast<uint64_t>(x) << 32;
}

float inputMouseX(uint64_t word) {
    uint32_t bits = static_cast<uint32_t>(word >> 32);
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

void scene(Game* game, int32_t value) {
    game->scene = value;
    game->timer = 0;
}

uint32_t nextRandom(Game* game) {
    uint32_t s = game->randomState;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    game->randomState = s;
    return s;
}

// The bound must not be 0, as it divides.
uint32_t randomBelow(Game* game, uint32_t bound) {
    return nextRandom(game) % bound;
}
