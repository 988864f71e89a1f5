// The bridge from the audio device to the synthesiser.
#include "audio/synth.h"

void audioRender(void* userdata, uint8_t* stream, int length) {
    Audio* audio = static_cast<Audio*>(userdata);
    synthesise(audio, audio->waveforms, stream, length);
}
