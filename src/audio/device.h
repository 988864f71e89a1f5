// Opening the audio device that plays the synthesiser.
#pragma once
#include <SDL.h>

#include "audio/synth.h"

// Opens the default playback device for 22050 Hz mono signed 16-bit little-endian in 512-sample buffers,
// with no changes allowed, so the platform converts to whatever the hardware wants; the callback renders
// `audio` with its own waveforms. Starts the device at once. 0 when no device could be opened.
SDL_AudioDeviceID openAudioDevice(Audio* audio);
