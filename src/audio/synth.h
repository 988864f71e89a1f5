// The four-voice synthesiser run from the audio device's callback.
#pragma once
#include <cstdint>

struct Note {
    int32_t pitch;    // 69 is 440 Hz, 12 steps an octave
    int32_t duration; // in 1/2000 s
};

struct Voice {
    Note notes[40];    // the note list
    int32_t count;     // notes in the list
    int32_t next;      // index of the next note to start
    int32_t remaining; // samples left of the current note
    int32_t length;    // samples of the current note
    double phase;      // oscillator phase, 0 <= phase < 1
    double increment;  // added to phase per sample
    bool loop;         // restart the list when it runs out
};

struct Audio {
    Voice voices[4];
};

// The device callback; user data is the Audio record of the program state.
void audioRender(void* userdata, uint8_t* stream, int length);
// Clears all four voices.
void audioSilence(Audio* audio);
