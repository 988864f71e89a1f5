// End to end through a real audio device: SDL's disk driver records what the callback produced; and the
// real game without one.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/device.h"
#include "audio/sounds.h"
#include "support/fixture.h"
#include "support/program.h"
#include "support/sound.h"
#include "support/tempdir.h"

static std::vector<int16_t> readRecording(const std::string& path) {
    std::vector<int16_t> samples;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return samples;
    uint8_t pair[2];
    while (std::fread(pair, 1, 2, file) == 2) samples.push_back(static_cast<int16_t>(pair[0] | pair[1] << 8));
    std::fclose(file);
    return samples;
}

static std::vector<int16_t> withoutLeadingZeros(const std::vector<int16_t>& samples) {
    size_t first = 0;
    while (first < samples.size() && samples[first] == 0) first++;
    return std::vector<int16_t>(samples.begin() + static_cast<long>(first), samples.end());
}

using AudioDeviceTest = StateTest;

TEST_F(AudioDeviceTest, DiskDeviceRecordsTheLaserSweep) {
    std::string recording = std::string(std::getenv("MAGPIE_BUILD_DIR") ? std::getenv("MAGPIE_BUILD_DIR") : ".") +
                            "/audio_device_test.raw";
    std::remove(recording.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();

    fillRampWaveforms();
    a.audioDevice = openAudioDevice(&a.audio);
    ASSERT_NE(a.audioDevice, 0u) << SDL_GetError();
    SDL_AudioStatus status = SDL_GetAudioDeviceStatus(a.audioDevice);
    EXPECT_EQ(status, SDL_AUDIO_PLAYING) << "the device starts at once";

    SDL_LockAudioDevice(a.audioDevice);
    audioEffect(&a.audio, EffectLaser);
    SDL_UnlockAudioDevice(a.audioDevice);
    // Wait for the sweep to play out and a few buffers of silence after it (bounded, in case the device stalls).
    bool done = false;
    int after = 0;
    for (int wait = 0; wait < 1000 && after < 4; wait++) {
        SDL_Delay(10);
        SDL_LockAudioDevice(a.audioDevice);
        done = a.audio.voices[0].next == 31 && a.audio.voices[0].remaining == 0;
        SDL_UnlockAudioDevice(a.audioDevice);
        if (done) after++;
    }
    SDL_CloseAudioDevice(a.audioDevice);
    SDL_Quit();
    ASSERT_TRUE(done) << "the device never played the sweep out";

    resetState();
    fillRampWaveforms();
    audioEffect(&a.audio, EffectLaser);
    std::vector<int16_t> expected = withoutLeadingZeros(renderSamples(7041));
    std::vector<int16_t> recorded = withoutLeadingZeros(readRecording(recording));
    ASSERT_GE(recorded.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), recorded.begin())) << "the recording differs";
    for (size_t i = expected.size(); i < recorded.size(); i++) ASSERT_EQ(recorded[i], 0) << "after the sweep, " << i;
    std::remove(recording.c_str());
}

TEST_F(AudioDeviceTest, NoDeviceMeansNoneOpened) {
    // Without the audio subsystem (as with "--mute") nothing can be opened; the game then stays silent.
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0) << SDL_GetError();
    EXPECT_EQ(openAudioDevice(&a.audio), 0u);
    SDL_Quit();
}

// The real game with a sound system that cannot start plays on silent and says so once; with one that
// starts, it says nothing about sound. Quit with SIGTERM, as a desktop would.
using SilentStart = TempDirTest;

TEST_F(SilentStart, AMissingSoundDriverMeansSilenceNotAFailure) {
    const struct {
        const char* driver;
        const char* said; // the whole standard error
    } cases[] = {
        {"nonexistent", "Playing without sound: "},
        {"dummy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        pid_t pid = startGame({}, {"SDL_VIDEODRIVER=dummy", std::string("SDL_AUDIODRIVER=") + c.driver, "XDG_DATA_HOME=" + dir}, dir);
        // The sound opens once the packs are read; a quit that comes sooner ends the start-up before it.
        if (*c.said) {
            EXPECT_TRUE(waitForLine(dir + "err.txt"));
        }
        ProgramRun run = quitGame(pid, dir, 60);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), *c.said ? 1 : 0) << run.err;
    }
}
