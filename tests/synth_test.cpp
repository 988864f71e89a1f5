#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "audio/synth.h"
#include "support/fixture.h"
#include "support/sound.h"

using SynthTest = StateTest;

static void playOne(int voice, Note note) {
    startVoice(&a.audio.voices[voice], &note, 1);
}

// The level a voice reaches at full envelope, for the oscillator phase of that sample.
static int32_t fullLevel(int voice, double phase) {
    switch (voice) {
    case 0:
    case 1:
        return phase < 0.5 ? -5896 : 5829;
    case 2:
        return (a.audio.waveforms[512 + static_cast<int>(phase * 256)] - 128) * 22;
    default:
        return (a.audio.waveforms[static_cast<int>(phase * 512)] - 128) * 67;
    }
}

TEST_F(SynthTest, WritesHalfTheRequestedBytes) {
    struct Case {
        int bytes;   // requested length
        int samples; // samples written
    } cases[] = {{1024, 512}, {1, 0}, {0, 0}, {3, 1}, {2, 1}};
    for (const Case& c : cases) {
        resetState();
        fillRampWaveforms();
        playOne(3, {69, 380});
        uint8_t buffer[1100];
        std::memset(buffer, 0xa5, sizeof buffer);
        audioRender(&a.audio, buffer, c.bytes);
        for (int i = 2 * c.samples; i < static_cast<int>(sizeof buffer); i++)
            ASSERT_EQ(buffer[i], 0xa5) << c.bytes << " bytes: byte " << i << " written";
        int32_t taken = c.samples > 0 ? a.audio.voices[3].length - c.samples : 0;
        EXPECT_EQ(a.audio.voices[3].remaining, taken) << c.bytes << " bytes";
    }
}

TEST_F(SynthTest, IdleVoicesGiveZerosAndStayZero) {
    std::memset(a.audio.waveforms, 200, sizeof a.audio.waveforms);
    for (int16_t s : renderSamples(2048)) ASSERT_EQ(s, 0);
    Audio zero = {};
    EXPECT_EQ(std::memcmp(a.audio.voices, zero.voices, sizeof zero.voices), 0);
}

// One note of pitch 69 and duration 40 on each voice in turn: 441 samples, a 16-sample rise and fall,
// each voice at its own level and reading its own waveform, the phase advancing by 440/22050 a sample.
TEST_F(SynthTest, OneNoteHasItsLengthEnvelopeAndLevel) {
    for (int v = 0; v < 4; v++) {
        resetState();
        fillRampWaveforms();
        playOne(v, {69, 40});
        Voice* voice = &a.audio.voices[v];
        std::vector<double> phases;
        std::vector<int16_t> out;
        for (int k = 0; k < 460; k++) {
            phases.push_back(voice->phase);
            out.push_back(renderSample());
            ASSERT_GE(voice->phase, 0.0);
            ASSERT_LT(voice->phase, 1.0);
        }
        EXPECT_EQ(voice->length, 441) << "voice " << v;
        EXPECT_DOUBLE_EQ(voice->increment, 440.0 / 22050) << "voice " << v;
        EXPECT_EQ(out[0], 0) << "voice " << v;
        for (int k = 1; k < 16; k++) {
            int32_t full = fullLevel(v, phases[k]);
            EXPECT_EQ(out[k], static_cast<int32_t>(k / 16.0 * full)) << "voice " << v << " rising sample " << k;
        }
        for (int k = 16; k <= 425; k++)
            ASSERT_EQ(out[k], fullLevel(v, phases[k])) << "voice " << v << " sample " << k;
        EXPECT_EQ(out[426], static_cast<int32_t>(15 / 16.0 * fullLevel(v, phases[426]))) << "voice " << v;
        EXPECT_EQ(out[440], static_cast<int32_t>(fullLevel(v, phases[440]) / 16.0)) << "voice " << v;
        for (int k = 441; k < 460; k++) ASSERT_EQ(out[k], 0) << "voice " << v << " after the note, " << k;
    }
}

TEST_F(SynthTest, SquareVoicesHaveTwoUnevenHalves) {
    playOne(0, {69, 380});
    std::vector<int16_t> out = renderSamples(4189);
    int low = 0, high = 0;
    for (int k = 16; k < 4189 - 16; k++) {
        if (out[k] == -5896) low++;
        else if (out[k] == 5829) high++;
        else ADD_FAILURE() << "sample " << k << " is " << out[k];
    }
    EXPECT_GT(low, 1900);
    EXPECT_GT(high, 1900);
}

// The four voices add up without clipping, down to the extremes of both signs.
// The exact edges of the oscillator: the square's second half starts at 0.5, and a phase that reaches
// exactly 1 wraps to 0 (left at 1 it would read past the end of the waveform table).
TEST_F(SynthTest, PhaseEdgesAreExact) {
    struct Case {
        int voice;
        double phase, increment; // set after the envelope has risen
        int32_t sample;          // the sample at that phase
        double after;            // the phase after it
    } cases[] = {
        {0, 0.5, 0.125, 5829, 0.625},
        {0, std::nextafter(0.5, 0.0), 0.125, -5896, std::nextafter(0.5, 0.0) + 0.125},
        {1, 0.75, 0.25, 5829, 0.0},
        {3, 0.75, 0.25, (255 - 384 / 2 - 128) * 67, 0.0},
        {2, 0.75, 0.25, (192 - 128) * 22, 0.0},
    };
    for (const Case& c : cases) {
        resetState();
        fillRampWaveforms();
        playOne(c.voice, {69, 380});
        renderSamples(16);
        Voice* voice = &a.audio.voices[c.voice];
        voice->phase = c.phase;
        voice->increment = c.increment;
        EXPECT_EQ(renderSample(), c.sample) << "voice " << c.voice << " at " << c.phase;
        EXPECT_EQ(voice->phase, c.after) << "voice " << c.voice << " at " << c.phase;
    }
}

TEST_F(SynthTest, VoicesAddUpWithoutClipping) {
    struct Case {
        uint8_t wave;  // every waveform byte
        double phase;  // start phase of the square voices
        int32_t sum;   // full-level sample
    } cases[] = {{0, 0.0, -2 * 5896 - 128 * 22 - 128 * 67}, {255, 0.6, 2 * 5829 + 127 * 22 + 127 * 67}};
    for (const Case& c : cases) {
        resetState();
        std::memset(a.audio.waveforms, c.wave, sizeof a.audio.waveforms);
        for (int v = 0; v < 4; v++) playOne(v, {20, 40});
        a.audio.voices[0].phase = a.audio.voices[1].phase = c.phase;
        EXPECT_EQ(renderSamples(21)[20], c.sum) << "wave " << int(c.wave);
    }
}

TEST_F(SynthTest, NoteLengthAndPitchFollowTheirNumbers) {
    struct Case {
        Note note;
        int32_t samples;
        double hertz;
    } cases[] = {
        {{69, 20}, 220, 440},    {{69, 40}, 441, 440},   {{81, 80}, 882, 880}, {{57, 180}, 1984, 220},
        {{40, 380}, 4189, 440 * std::exp2(-29 / 12.0)},  {{-30, 40}, 441, 440 * std::exp2(-99 / 12.0)},
    };
    for (const Case& c : cases) {
        resetState();
        playOne(1, c.note);
        Voice* voice = &a.audio.voices[1];
        renderSamples(c.samples - 1);
        EXPECT_EQ(voice->length, c.samples) << c.note.duration;
        EXPECT_EQ(voice->remaining, 1) << c.note.duration;
        EXPECT_DOUBLE_EQ(voice->increment, c.hertz / 22050) << c.note.pitch;
        renderSamples(1);
        EXPECT_EQ(voice->remaining, 0);
        EXPECT_EQ(voice->next, 1);
        EXPECT_EQ(renderSamples(1)[0], 0) << "the one-shot voice ends";
    }
}

TEST_F(SynthTest, PhaseRunsOnIntoTheNextNote) {
    Note notes[] = {{69, 20}, {81, 20}};
    startVoice(&a.audio.voices[0], notes, 2);
    renderSamples(220);
    double before = a.audio.voices[0].phase;
    ASSERT_GT(before, 0.0);
    renderSamples(1);
    EXPECT_DOUBLE_EQ(a.audio.voices[0].phase, std::fmod(before + 880.0 / 22050, 1.0));
}

// A looping list starts over on the very sample after its last note; a one-shot list stays silent.
TEST_F(SynthTest, LoopingListRestartsAtOnceAndOneShotStops) {
    Note notes[19];
    for (int i = 0; i < 19; i++) notes[i] = {50 + i, 20};
    for (bool loop : {true, false}) {
        resetState();
        startVoice(&a.audio.voices[0], notes, 19);
        a.audio.voices[0].loop = loop;
        Voice* voice = &a.audio.voices[0];
        renderSamples(19 * 220);
        EXPECT_EQ(voice->next, 19);
        EXPECT_EQ(voice->remaining, 0);
        Voice ended = *voice;
        std::vector<int16_t> more = renderSamples(30);
        if (loop) {
            EXPECT_EQ(voice->next, 1);
            EXPECT_EQ(voice->remaining, 220 - 30);
            EXPECT_DOUBLE_EQ(voice->increment, std::exp2((50 - 69) / 12.0) * 440 / 22050);
            EXPECT_NE(more[20], 0);
        } else {
            EXPECT_EQ(std::memcmp(voice, &ended, sizeof ended), 0);
            for (int16_t s : more) EXPECT_EQ(s, 0);
        }
    }
}

TEST_F(SynthTest, ClearingSilencesFromTheNextSample) {
    std::memset(a.audio.waveforms, 255, sizeof a.audio.waveforms);
    playOne(3, {69, 380});
    ASSERT_NE(renderSamples(100)[99], 0);
    startVoice(&a.audio.voices[3], nullptr, 0);
    EXPECT_EQ(renderSample(), 0);

    for (int v = 0; v < 4; v++) playOne(v, {69, 380});
    ASSERT_NE(renderSamples(100)[99], 0);
    audioSilence(&a.audio);
    EXPECT_EQ(renderSample(), 0);
    Audio zero = {};
    EXPECT_EQ(std::memcmp(a.audio.voices, zero.voices, sizeof zero.voices), 0);
    for (uint8_t byte : a.audio.waveforms) ASSERT_EQ(byte, 255) << "audioSilence leaves the waveforms";
}

TEST_F(SynthTest, StartVoiceKeepsFortyNotes) {
    Note notes[45];
    for (int i = 0; i < 45; i++) notes[i] = {i, 20};
    Voice* voice = &a.audio.voices[1];
    voice->phase = 0.3;
    voice->loop = true;
    voice->remaining = 7;
    startVoice(voice, notes, 45);
    EXPECT_EQ(voice->count, 40);
    EXPECT_EQ(voice->notes[39].pitch, 39);
    EXPECT_EQ(voice->phase, 0.0);
    EXPECT_FALSE(voice->loop);
    EXPECT_EQ(voice->remaining, 0);
}

// The music and effect volumes scale their own voices and nothing else: each sample of a mix is the
// music's full sample times music / 10 plus the effects' times effects / 10, so half a volume is half
// the level and 0 is silence.
TEST_F(SynthTest, VolumesScaleTheMusicAndTheEffectsApart) {
    auto render = [](bool music, bool effects, int32_t musicVolume, int32_t effectsVolume) {
        resetState();
        fillRampWaveforms();
        if (music) playOne(MusicVoice, {57, 380});
        if (effects) {
            playOne(0, {69, 380});
            playOne(3, {45, 380});
        }
        audioVolumes(&a.audio, musicVolume, effectsVolume);
        return renderSamples(3000);
    };
    const std::vector<int16_t> music = render(true, false, 10, 10);
    const std::vector<int16_t> effects = render(false, true, 10, 10);
    const int32_t levels[][2] = {{10, 10}, {5, 10}, {10, 5}, {0, 10}, {10, 0}, {3, 7}, {0, 0}, {-2, 14}};
    for (const auto& level : levels) {
        SCOPED_TRACE(::testing::Message() << "music " << level[0] << " effects " << level[1]);
        int32_t m = std::clamp(level[0], 0, 10), e = std::clamp(level[1], 0, 10);
        std::vector<int16_t> mix = render(true, true, level[0], level[1]);
        for (size_t k = 0; k < mix.size(); k++)
            ASSERT_EQ(mix[k], music[k] * m / 10 + effects[k] * e / 10) << "sample " << k;
    }
    // Half the volume is half the loudness, measured over the whole mix.
    auto energy = [](const std::vector<int16_t>& samples) {
        double sum = 0;
        for (int16_t s : samples) sum += double(s) * s;
        return std::sqrt(sum / samples.size());
    };
    EXPECT_NEAR(energy(render(true, false, 5, 10)) / energy(music), 0.5, 0.01);
}
