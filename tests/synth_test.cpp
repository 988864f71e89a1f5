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

// Bytes 0..511 (voice 3's wave) and 512..767 (voice 2's) each a square of full swing, 255 then 0,
// so every voice swings between its loudest levels of both signs.
static void fillSquareWaveforms() {
    for (int i = 0; i < 768; i++) a.audio.waveforms[i] = (i < 512 ? i < 256 : i < 640) ? 255 : 0;
}

static int16_t loudest(const std::vector<int16_t>& samples) {
    int16_t most = 0;
    for (int16_t s : samples) most = std::max<int16_t>(most, static_cast<int16_t>(std::abs(s)));
    return most;
}

// Whole cycles heard: the times the signal goes from below zero to zero or above.
static int cycles(const std::vector<int16_t>& samples) {
    int count = 0;
    for (size_t k = 1; k < samples.size(); k++) count += samples[k - 1] < 0 && samples[k] >= 0;
    return count;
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

// Each voice's loudest levels of both signs, at full volume, over a note of full swing: the
// effects' square voices and the waveform voice 3 loud, the music's voice 2 about a third of that.
TEST_F(SynthTest, EachVoiceIsHeardAtItsOwnLevel) {
    struct Case {
        int voice;
        int16_t highest, lowest;
    } cases[] = {{0, 5829, -5896}, {1, 5829, -5896}, {2, 127 * 22, -128 * 22}, {3, 127 * 67, -128 * 67}};
    for (const Case& c : cases) {
        resetState();
        fillSquareWaveforms();
        playOne(c.voice, {69, 380});
        std::vector<int16_t> out = renderSamples(4189);
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), c.highest) << "voice " << c.voice;
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), c.lowest) << "voice " << c.voice;
    }
}

// A note sounds for its duration in 1/2000 s, at its pitch (69 is 440 Hz, 12 steps an octave), then
// the one-shot voice is silent. The pitch is heard as cycles of the square voice. A slowed game
// draws its notes out by as much, at the same pitch.
TEST_F(SynthTest, ANoteSoundsForItsDurationAtItsPitch) {
    struct Case {
        Note note;
        int samples;
        double hertz;
        int32_t pace = 100; // the game speed, per cent
    } cases[] = {{{69, 20}, 220, 440},       {{69, 40}, 441, 440},  {{81, 80}, 882, 880},
                 {{57, 180}, 1984, 220},     {{40, 380}, 4189, 440 * std::exp2(-29 / 12.0)},
                 {{69, 40}, 882, 440, 50},   {{81, 80}, 980, 880, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.note.pitch << ", duration " << c.note.duration << ", pace "
                                          << c.pace);
        resetState();
        audioPace(&a.audio, c.pace);
        playOne(1, c.note);
        std::vector<int16_t> out = renderSamples(c.samples + 200);
        int last = 0;
        for (int k = 0; k < static_cast<int>(out.size()); k++)
            if (out[k] != 0) last = k;
        EXPECT_EQ(last, c.samples - 1);
        out.resize(c.samples);
        EXPECT_NEAR(cycles(out), c.hertz * c.samples / SampleRate, 1.0);
    }
}

// A note fades in and out over 16 samples on every voice, so starting and ending one makes no click.
TEST_F(SynthTest, NotesStartAndEndWithoutAClick) {
    for (int v = 0; v < 4; v++) {
        SCOPED_TRACE(::testing::Message() << "voice " << v);
        resetState();
        fillSquareWaveforms();
        playOne(v, {69, 40});
        std::vector<int16_t> out = renderSamples(460);
        int16_t full = loudest(out);
        EXPECT_EQ(out[0], 0);
        EXPECT_LE(loudest({out.begin(), out.begin() + 4}), full / 4);
        EXPECT_EQ(loudest({out.begin() + 16, out.begin() + 425}), full);
        EXPECT_LE(loudest({out.begin() + 437, out.begin() + 441}), full / 4);
        EXPECT_EQ(loudest({out.begin() + 441, out.end()}), 0);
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

// The four voices at their loudest together add up exactly, as each sounds alone, and stay inside
// 16 bits at both extremes (at most 23184), so nothing clips or wraps.
TEST_F(SynthTest, FourVoicesAddUpWithoutClipping) {
    for (uint8_t wave : {0, 255}) {
        SCOPED_TRACE(::testing::Message() << "every waveform byte " << int(wave));
        auto render = [wave](int only) {
            resetState();
            std::memset(a.audio.waveforms, wave, sizeof a.audio.waveforms);
            for (int v = 0; v < 4; v++)
                if (only < 0 || v == only) {
                    playOne(v, {20, 40});
                    a.audio.voices[v].phase = wave ? 0.6 : 0.0; // the squares' half of the same sign
                }
            return renderSamples(40);
        };
        std::vector<int16_t> mix = render(-1);
        std::vector<int32_t> sum(mix.size());
        for (int v = 0; v < 4; v++) {
            std::vector<int16_t> alone = render(v);
            for (size_t k = 0; k < sum.size(); k++) sum[k] += alone[k];
        }
        for (size_t k = 0; k < mix.size(); k++) ASSERT_EQ(mix[k], sum[k]) << "sample " << k;
        EXPECT_EQ(loudest(mix), wave ? 2 * 5829 + 127 * 22 + 127 * 67 : 2 * 5896 + 128 * 22 + 128 * 67);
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

// The music and effect volumes each scale their own voices and nothing else: half a volume is half
// the level heard, 0 is silence, and values outside 0..10 count as the nearest end.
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
    ASSERT_GT(loudest(music), 1000);
    ASSERT_GT(loudest(effects), 1000);
    struct Case {
        int32_t music, effects;     // volumes set
        double musicHeard, effectsHeard; // share of the full level of each that is heard
    } cases[] = {{10, 10, 1, 1}, {5, 10, 0.5, 1}, {10, 5, 1, 0.5}, {0, 10, 0, 1},
                 {10, 0, 1, 0},  {0, 0, 0, 0},    {-2, 14, 0, 1},  {14, -2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "music " << c.music << ", effects " << c.effects);
        std::vector<int16_t> mix = render(true, true, c.music, c.effects);
        // What is left when the full-level share of each part is taken away is only rounding.
        int16_t left = 0;
        for (size_t k = 0; k < mix.size(); k++) {
            double rest = mix[k] - c.musicHeard * music[k] - c.effectsHeard * effects[k];
            left = std::max<int16_t>(left, static_cast<int16_t>(std::abs(rest)));
        }
        EXPECT_LE(left, 1);
        if (c.musicHeard == 0 && c.effectsHeard == 0) {
            EXPECT_EQ(loudest(mix), 0);
        }
    }
    // Half the volume is half the loudness, measured over the whole part.
    auto energy = [](const std::vector<int16_t>& samples) {
        double sum = 0;
        for (int16_t s : samples) sum += double(s) * s;
        return std::sqrt(sum / samples.size());
    };
    EXPECT_NEAR(energy(render(true, false, 5, 10)) / energy(music), 0.5, 0.01);
    EXPECT_NEAR(energy(render(false, true, 10, 5)) / energy(effects), 0.5, 0.01);
}
