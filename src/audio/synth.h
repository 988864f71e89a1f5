// The four-voice synthesiser run from the audio device's callback.
#pragma once
#include <cstdint>

enum {
    SampleRate = 22050, // output samples per second, one channel
    MaxNotes = 40,      // entries of a voice's note list
};

struct Note {
    int32_t pitch;    // 69 is 440 Hz, 12 steps an octave
    int32_t duration; // in 1/2000 s
};

struct Voice {
    Note notes[MaxNotes]; // the note list
    int32_t count;        // notes in the list
    int32_t next;         // index of the next note to start
    int32_t remaining;    // samples left of the current note; 0 between notes and when idle
    int32_t length;       // samples of the current note
    double phase;         // oscillator phase, 0 <= phase < 1
    double increment;     // added to phase per sample
    bool loop;            // restart the list when it runs out
};

// Voices 0 and 1 are square waves, 2 reads the 256-sample waveform (music), 3 the 512-sample one.
// The waveforms travel with the voices, so the device callback needs nothing but this record.
struct Audio {
    Voice voices[4];
    uint8_t waveforms[768]; // 0..511 the waveform of voice 3, 512..767 that of voice 2; written once before the device opens
    // Tenths taken off full level, so a record at zero plays at full level: 0..10 each.
    int32_t musicCut;   // of voice 2, the music
    int32_t effectsCut; // of voices 0, 1 and 3, the effects
};

enum { MusicVoice = 2 }; // the voice the play music holds; the effects use the other three

// Sets the music and effect levels from volumes of 0 (silent) to 10 (full).
void audioVolumes(Audio* audio, int32_t music, int32_t effects);

// The device callback; user data is the Audio record it renders.
void audioRender(void* userdata, uint8_t* stream, int length);
// Clears all four voices.
void audioSilence(Audio* audio);

// Fills length / 2 signed 16-bit little-endian samples from the voices and the 768 waveform bytes
// (0..511 the waveform of voice 3, 512..767 that of voice 2; 128 is the zero line).
void synthesise(Audio* audio, const uint8_t* waveforms, uint8_t* stream, int length);
// Cuts whatever the voice plays and gives it a new one-shot note list; notes past the 40th are dropped.
void startVoice(Voice* voice, const Note* notes, int32_t count);
