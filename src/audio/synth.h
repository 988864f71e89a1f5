// The four-voice synthesiser run from the audio device's callback.
#pragma once
#include <cstdint>

#include "audio/synth_types.h"

// Sets the music and effect levels from volumes of 0 (silent) to 10 (full).
void audioVolumes(Audio* audio, int32_t music, int32_t effects);

// Sets the pace of every note started from now on to the game speed, in per cent (50..100): the notes
// of a game at 50 % last twice as long, at the same pitch.
void audioPace(Audio* audio, int32_t percent);

// The device callback; user data is the Audio record it renders.
void audioRender(void* userdata, uint8_t* stream, int length);
// Clears all four voices.
void audioSilence(Audio* audio);

// Fills length / 2 signed 16-bit little-endian samples from the voices and the 768 waveform bytes
// (0..511 the waveform of voice 3, 512..767 that of voice 2; 128 is the zero line).
void synthesise(Audio* audio, const uint8_t* waveforms, uint8_t* stream, int length);
// Cuts whatever the voice plays and gives it a new one-shot note list; notes past the 40th are dropped.
void startVoice(Voice* voice, const Note* notes, int32_t count);
