/*
 * Opens the default playback device and unpauses it, as SDL opens devices paused; the Audio record
 * must outlive the device.
 */
#include "audio/device.h"

SDL_AudioDeviceID openAudioDevice(Audio* audio) {
    SDL_AudioSpec desired = {};
    desired.freq = SampleRate;
    desired.format = AUDIO_S16LSB;
    desired.channels = 1;
    desired.samples = 512;
    desired.callback = audioRender;
    desired.userdata = audio;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &desired, nullptr, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
    return device;
}
