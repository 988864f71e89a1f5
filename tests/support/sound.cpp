/*
 * Pulls samples from the synthesiser through its callback and fills its waveform bytes with known
 * ramps.
 */
#include "support/sound.h"

#include <algorithm>

#include "audio/synth.h"
#include "core/state.h"

std::vector<int16_t> renderSamples(int32_t count) {
    std::vector<int16_t> samples;
    uint8_t bytes[1024];
    while (static_cast<int32_t>(samples.size()) < count) {
        // 1000 samples become requests of 512 and 488, at two bytes a sample.
        int32_t n = std::min<int32_t>(512, count - static_cast<int32_t>(samples.size()));
        audioRender(&a.audio, bytes, n * 2);
        // Low byte first: 0x34 then 0x12 decodes to 0x1234.
        for (int32_t i = 0; i < n; i++)
            samples.push_back(static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    }
    return samples;
}

int16_t renderSample() {
    return renderSamples(1)[0];
}

void fillRampWaveforms() {
    for (int i = 0; i < 512; i++) a.audio.waveforms[i] = static_cast<uint8_t>(255 - i / 2);
    for (int i = 0; i < 256; i++) a.audio.waveforms[512 + i] = static_cast<uint8_t>(i);
}
