#include "audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Takes the voice's next note, starting the list again when it loops. False when there is none.
static bool takeNote(Voice* voice, int32_t slowSteps) {
    const Note* note;
    if (voice->next < voice->count) {
        note = &voice->notes[voice->next++];
    } else if (voice->count > 0 && voice->loop) {
        note = &voice->notes[0];
        voice->next = 1;
    } else {
        return false;
    }
    voice->length = note->duration * SampleRate / 2000 * 10 / (10 - slowSteps);
    voice->remaining = voice->length;
    // The phase runs on across notes so that a pitch change makes no click.
    voice->increment = std::exp2((note->pitch - 69) / 12.0) * 440 / SampleRate;
    return true;
}

// Rises over the first 16 samples of a note and falls over the last 16.
static double envelope(const Voice* voice) {
    int32_t edge = std::min(voice->remaining, voice->length - voice->remaining);
    return edge >= 16 ? 1.0 : edge / 16.0;
}

// One sample of voice `index`, advancing it.
static int32_t voiceSample(Voice* voice, int index, const uint8_t* waveforms, int32_t slowSteps) {
    if (voice->remaining == 0 && !takeNote(voice, slowSteps)) return 0;
    double env = envelope(voice);
    double value = 0;
    switch (index) {
    case 0:
    case 1:
        value = env * (voice->phase < 0.5 ? -88 : 87) * 67;
        break;
    case 2:
        value = (waveforms[512 + static_cast<int>(voice->phase * 256)] - 128) * env * 22;
        break;
    case 3:
        value = (waveforms[static_cast<int>(voice->phase * 512)] - 128) * env * 67;
        break;
    }
    // Increments stay below 1 for every pitch in use, so one subtraction keeps the phase below 1.
    voice->phase += voice->increment;
    if (voice->phase >= 1) voice->phase -= 1;
    voice->remaining--;
    return static_cast<int32_t>(value);
}

void synthesise(Audio* audio, const uint8_t* waveforms, uint8_t* stream, int length) {
    int32_t musicLevel = 10 - audio->musicCut;
    int32_t effectsLevel = 10 - audio->effectsCut;
    for (int i = 0; i < length / 2; i++) {
        // At most 2 x 5896 + 2816 + 8576 = 23184 in magnitude: no clipping needed.
        int32_t music = 0;
        int32_t effects = 0;
        for (int v = 0; v < 4; v++) {
            int32_t sample = voiceSample(&audio->voices[v], v, waveforms, audio->slowSteps);
            if (v == MusicVoice) music = sample;
            else effects += sample;
        }
        int32_t sum = music * musicLevel / 10 + effects * effectsLevel / 10;
        uint16_t bits = static_cast<uint16_t>(static_cast<int16_t>(sum));
        stream[2 * i] = static_cast<uint8_t>(bits & 0xff);
        stream[2 * i + 1] = static_cast<uint8_t>(bits >> 8);
    }
}

static int32_t cutFor(int32_t volume) {
    return volume < 0 ? 10 : volume > 10 ? 0 : 10 - volume;
}

void audioVolumes(Audio* audio, int32_t music, int32_t effects) {
    audio->musicCut = cutFor(music);
    audio->effectsCut = cutFor(effects);
}

void audioPace(Audio* audio, int32_t percent) {
    audio->slowSteps = std::clamp((100 - percent) / 10, 0, 5);
}

void audioSilence(Audio* audio) {
    std::memset(audio->voices, 0, sizeof audio->voices);
}

void startVoice(Voice* voice, const Note* notes, int32_t count) {
    std::memset(voice, 0, sizeof *voice);
    for (int32_t i = 0; i < count && voice->count < MaxNotes; i++) voice->notes[voice->count++] = notes[i];
}
