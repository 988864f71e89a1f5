#include "audio/synth.h"

#include <cstring>

// Placeholder until the synthesiser lands: silence.
void audioRender(void*, uint8_t* stream, int length) {
    if (length >= 2) std::memset(stream, 0, static_cast<size_t>(length / 2) * 2);
}

void audioSilence(Audio* audio) {
    std::memset(audio->voices, 0, sizeof audio->voices);
}
