#include "waves.h"

#include <cmath>

// Scales the values so the largest magnitude reaches 120 and stores them around the zero line 128.
static void store(const double* values, int count, uint8_t* out) {
    double peak = 1e-9;
    for (int i = 0; i < count; i++) peak = std::fmax(peak, std::fabs(values[i]));
    for (int i = 0; i < count; i++) out[i] = uint8_t(128 + std::lround(values[i] / peak * 120.0));
}

// The hit and ship-lost effects step through this wave a fraction of a sample at a time, so
// only its first couple of hundred samples ever sound: a rumble of smoothed noise that fades.
static void makeNoise(const SoundRecipe& recipe, uint8_t* out) {
    double raw[512 + 64], values[512];
    uint32_t state = recipe.noiseSeed;
    for (double& r : raw) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        r = double(state & 0xFFFF) / 32767.5 - 1.0;
    }
    for (int i = 0; i < 512; i++) {
        double sum = 0;
        for (int k = 0; k < recipe.noiseSmoothing; k++) sum += raw[i + k];
        values[i] = sum / recipe.noiseSmoothing * std::exp(-i / recipe.noiseDecay);
    }
    store(values, 512, out);
}

static void makeBass(const SoundRecipe& recipe, uint8_t* out) {
    const double pi = 3.14159265358979323846;
    double values[256];
    for (int i = 0; i < 256; i++) {
        values[i] = 0;
        for (int h = 0; h < 8; h++) values[i] += recipe.harmonics[h] * std::sin(2 * pi * (h + 1) * i / 256.0);
    }
    store(values, 256, out);
}

void makeWaves(const SoundRecipe& recipe, uint8_t waves[WaveBytes]) {
    makeNoise(recipe, waves);
    makeBass(recipe, waves + 512);
}
