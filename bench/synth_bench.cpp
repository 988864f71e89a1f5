// How fast the device callback renders one 512-sample buffer with all four voices busy.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "audio/sounds.h"
#include "core/state.h"

static void busyVoices() {
    resetState();
    for (int i = 0; i < 768; i++) a.audio.waveforms[i] = static_cast<uint8_t>((i * 37) & 0xff);
    audioMusic(&a.audio, true);
    for (int v : {0, 1, 3}) {
        // Long looping notes keep every voice sounding through the whole run.
        Note notes[] = {{60 + v, 380}, {50 + v, 380}};
        startVoice(&a.audio.voices[v], notes, 2);
        a.audio.voices[v].loop = true;
    }
}

static void renderBuffer(benchmark::State& state) {
    busyVoices();
    uint8_t buffer[1024];
    for (auto _ : state) {
        audioRender(&a.audio, buffer, sizeof buffer);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    // Seconds of sound made per second of work: how many times faster than real time.
    state.counters["realtime"] = benchmark::Counter(512.0 / 22050, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(renderBuffer);
