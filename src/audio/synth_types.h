// What the state record keeps of the synthesiser: its voices and waveforms. Its functions are in
// audio/synth.h.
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
    // Tenths taken off the notes' pace while a slowed game plays, so a record at zero keeps time: 0..5.
    int32_t slowSteps;
};

enum { MusicVoice = 2 }; // the voice the play music holds; the effects use the other three
