// Helpers for the synthesiser's tests: render through the real callback and decode the samples.
#pragma once
#include <cstdint>
#include <vector>

// Renders count samples through audioRender on the state record's voices, in device-sized requests.
std::vector<int16_t> renderSamples(int32_t count);
// Renders one sample.
int16_t renderSample();
// Fills bytes 0..511 and 512..767 of the waveforms with two different ramps, so every table slot is distinct.
void fillRampWaveforms();
