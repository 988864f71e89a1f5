#include "waves.h"

#include <cmath>

static const double pi = 3.14159265358979323846;

// Scales the values so the largest magnitude reaches 120 and stores them around the zero line 128.
static void store(const double* values, int count, uint8_t* out) {
    double peak = 1e-9;
    for (int i = 0; i < count; i++) peak = std::fmax(peak, std::fabs(values[i]));
    for (int i = 0; i < count; i++) out[i] = uint8_t(128 + std::lround(values[i] / peak * 120.0));
}

// The hit and ship-lost effects step through this wave a fraction of a sample at a time, so
// only its first couple of hundred samples ever sound, the first eighty or so in the first
// fiftieth of a second. The punch lives there: the noise holds full level for a moment, over
// one low swing (the kick), then falls away as a rumble.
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
        double noise = sum / recipe.noiseSmoothing;
        if (i < recipe.punchKick) noise = 0.5 * noise + 0.8 * std::sin(2 * pi * i / recipe.punchKick);
        // Overdriven while it holds: dense and loud, most samples near full level.
        if (i < recipe.punchHold) noise = std::tanh(3 * noise) / std::tanh(3.0);
        double fall = i < recipe.punchHold ? 1.0 : std::exp(-(i - recipe.punchHold) / recipe.noiseDecay);
        values[i] = noise * fall;
    }
    store(values, 512, out);
}

// One period of the bass: the harmonics of the recipe, their phases spread (Schroeder's rule) so
// they do not all peak together; the wave then stays loud for its peak and has no sharp edges.
static void makeBass(const SoundRecipe& recipe, uint8_t* out) {
    int count = 0;
    for (int h = 0; h < BassHarmonics; h++)
        if (recipe.harmonics[h] != 0) count = h + 1;
    double values[256];
    for (int i = 0; i < 256; i++) {
        values[i] = 0;
        for (int h = 1; h <= count; h++) {
            double phase = -pi * h * (h - 1) / count;
            values[i] += recipe.harmonics[h - 1] * std::sin(2 * pi * h * i / 256.0 + phase);
        }
    }
    store(values, 256, out);
}

void makeWaves(const SoundRecipe& recipe, uint8_t waves[WaveBytes]) {
    makeNoise(recipe, waves);
    makeBass(recipe, waves + 512);
}
