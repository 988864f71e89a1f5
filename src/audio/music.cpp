#include "audio/sounds.h"

// A bass line over a pedal on the low E, 0.19 s a note, 3.61 s a pass.
static const Note tune[19] = {
    {40, 380}, {45, 380}, {40, 380}, {47, 380}, {40, 380}, {48, 380}, {40, 380},
    {50, 380}, {40, 380}, {48, 380}, {40, 380}, {47, 380}, {40, 380}, {45, 380},
    {40, 380}, {47, 380}, {45, 380}, {43, 380}, {45, 380},
};

// The music keeps no state of its own: the loop flag of voice 2 says whether the tune is on,
// so repeating the call every tick neither restarts nor disturbs it.
void audioMusicSample(Audio* audio) {
    Voice* voice = &audio->voices[MusicVoice];
    if (voice->loop) return; // the tune itself is playing
    startVoice(voice, tune, 4);
}

void audioMusic(Audio* audio, bool playing) {
    Voice* voice = &audio->voices[MusicVoice];
    if (voice->loop == playing) return;
    startVoice(voice, tune, playing ? 19 : 0);
    voice->loop = playing;
}
