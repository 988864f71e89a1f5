/*
 * Checks which notes the effects and the music put into the four voices, and how those voices move
 * on as samples are rendered. Effects use voices 0, 1 and 3, the music voice 2. Tests start a
 * sound, read its voice in the shared audio state, render some samples and read the voice again.
 * Tests that loop over cases reset the state first, since a voice keeps its position between
 * calls.
 */
#include <cstring>

#include "audio/sounds.h"
#include "support/fixture.h"
#include "support/sound.h"

using SoundsTest = StateTest;

// A byte comparison, so it also sees notes beyond count and the playing position, not just what is
// audible.
static bool sameVoice(const Voice& x, const Voice& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// Means a cleared voice, not merely a quiet one: an effect that has played out keeps its count and
// next, and is not silent here.
static bool silent(const Voice& voice) {
    return sameVoice(voice, Voice{});
}

// Each effect on its voice, its notes built here from their pattern, and how long it sounds.
TEST_F(SoundsTest, EffectsWriteTheirNotesIntoTheirVoice) {
    struct Case {
        int32_t id;
        int voice;
        int32_t count;
        // Gives note i of the pattern. For EffectExtraShip the even notes fall from 50 to 41 while
        // the odd ones stay at 40.
        Note (*note)(int i);
        // Each note is cut to whole samples on its own, at 11.025 samples per unit of duration.
        // The laser gives 30 * 220 + 441 = 7041, where its total of 640 units cut once would give
        // 7056.
        int32_t samples;
    } cases[] = {
        {EffectLaser, 0, 31, [](int i) { return i < 30 ? Note{80 - i, 20} : Note{30, 40}; }, 7041},
        {EffectHit, 3, 4, [](int i) { return Note{-10 * i, 40}; }, 1764},
        {EffectShipLost, 3, 4, [](int i) { return Note{-10 * i, 40}; }, 1764},
        {EffectHyperspace, 1, 8, [](int i) { return Note{60 + 5 * i, 80}; }, 7056},
        {EffectExtraShip, 1, 20, [](int i) { return Note{i % 2 ? 40 : 50 - i / 2, 180}; }, 39680},
    };
    for (const Case& c : cases) {
        resetState();
        fillRampWaveforms();
        std::memset(a.audio.voices, 0x11, sizeof a.audio.voices); // whatever was playing before
        Audio before = a.audio;
        audioEffect(&a.audio, c.id);
        const Voice& voice = a.audio.voices[c.voice];
        ASSERT_EQ(voice.count, c.count) << "effect " << c.id;
        for (int i = 0; i < c.count; i++) {
            EXPECT_EQ(voice.notes[i].pitch, c.note(i).pitch) << "effect " << c.id << " note " << i;
            EXPECT_EQ(voice.notes[i].duration, c.note(i).duration) << "effect " << c.id << " note " << i;
        }
        // The voice was full of 0x11 bytes before the call, so these zeros must have been written
        // by the effect.
        EXPECT_EQ(voice.next, 0);
        EXPECT_EQ(voice.remaining, 0);
        EXPECT_EQ(voice.phase, 0.0);
        EXPECT_FALSE(voice.loop);
        for (int v = 0; v < 4; v++)
            EXPECT_TRUE(v == c.voice || sameVoice(a.audio.voices[v], before.voices[v])) << "effect " << c.id << " voice " << v;

        // The other voices still hold the 0x11 filling and would be mixed into the output, so they
        // are emptied before rendering.
        for (int v = 0; v < 4; v++)
            if (v != c.voice) a.audio.voices[v] = Voice{};
        // One sample more than the effect lasts, so that the last entry is the first one after its
        // end.
        std::vector<int16_t> out = renderSamples(c.samples + 1);
        EXPECT_EQ(out[0], 0) << "effect " << c.id << " starts at envelope 0";
        EXPECT_NE(out[c.samples - 1], 0) << "effect " << c.id << " still sounds on its last sample";
        EXPECT_EQ(out[c.samples], 0) << "effect " << c.id;
        EXPECT_EQ(voice.next, c.count);
        EXPECT_EQ(voice.remaining, 0);
    }
}

// Of two effects on one voice the later one sounds, from its start; an effect restarts itself.
TEST_F(SoundsTest, LaterEffectReplacesTheEarlierOnItsVoice) {
    struct Case {
        int32_t first, second;
        int voice;
        int32_t count;
        int32_t firstPitch;
    } cases[] = {{EffectHit, EffectShipLost, 3, 4, 0},
                 {EffectHyperspace, EffectExtraShip, 1, 20, 50},
                 {EffectExtraShip, EffectHyperspace, 1, 8, 60},
                 {EffectLaser, EffectLaser, 0, 31, 80}};
    for (const Case& c : cases) {
        resetState();
        audioEffect(&a.audio, c.first);
        // Stops inside a note: EffectHit is 59 samples into its second one, as 40 units last 441.
        // The zeros checked below therefore show a real restart.
        renderSamples(500);
        audioEffect(&a.audio, c.second);
        const Voice& voice = a.audio.voices[c.voice];
        EXPECT_EQ(voice.count, c.count) << c.first << " then " << c.second;
        EXPECT_EQ(voice.notes[0].pitch, c.firstPitch);
        EXPECT_EQ(voice.next, 0);
        EXPECT_EQ(voice.remaining, 0);
        EXPECT_EQ(voice.phase, 0.0);
    }
}

TEST_F(SoundsTest, EffectsLeaveTheMusicAlone) {
    audioMusic(&a.audio, true);
    renderSamples(5000);
    // A copy, not a reference, or the comparison would be of the voice with itself. Nothing is
    // rendered after it, so only an effect could change the voice.
    Voice music = a.audio.voices[2];
    for (int32_t id = EffectLaser; id < EffectEnd; id++) audioEffect(&a.audio, id);
    EXPECT_TRUE(sameVoice(a.audio.voices[2], music));
}

TEST_F(SoundsTest, MusicStartsTheTuneFromItsFirstNote) {
    const int32_t tune[19] = {40, 45, 40, 47, 40, 48, 40, 50, 40, 48, 40, 47, 40, 45, 40, 47, 45, 43, 45};
    audioMusic(&a.audio, true);
    const Voice& voice = a.audio.voices[2];
    ASSERT_EQ(voice.count, 19);
    for (int i = 0; i < 19; i++) {
        EXPECT_EQ(voice.notes[i].pitch, tune[i]) << i;
        EXPECT_EQ(voice.notes[i].duration, 380) << i;
    }
    EXPECT_EQ(voice.next, 0);
    EXPECT_EQ(voice.remaining, 0);
    EXPECT_EQ(voice.phase, 0.0);
    EXPECT_TRUE(voice.loop);
    for (int v : {0, 1, 3}) EXPECT_TRUE(silent(a.audio.voices[v]));

    // 380 units are 4189.5 samples, cut to 4189. After exactly 19 notes the voice rests at next
    // 19; it goes back to the first note only when another sample is asked for, which leaves 4188
    // of that note.
    renderSamples(19 * 4189);
    EXPECT_EQ(voice.next, 19);
    EXPECT_EQ(voice.remaining, 0);
    renderSamples(1);
    EXPECT_EQ(voice.next, 1) << "the next pass follows without a gap";
    EXPECT_EQ(voice.remaining, 4188);
}

// Called every tick: the same flag changes nothing, a change stops the tune or starts it over.
TEST_F(SoundsTest, MusicFollowsItsFlag) {
    struct Case {
        bool running;  // the tune plays before the call
        bool playing;  // argument of the call
        const char* outcome;
    } cases[] = {
        {true, true, "unchanged"}, {false, false, "unchanged"}, {true, false, "silent"}, {false, true, "restarted"}};
    for (const Case& c : cases) {
        resetState();
        if (c.running) audioMusic(&a.audio, true);
        // Takes a running tune into its second note, the first being 4189 samples long, so a
        // restart at note 0 cannot pass for an untouched voice.
        renderSamples(6000);
        Voice before = a.audio.voices[2];
        audioMusic(&a.audio, c.playing);
        const Voice& voice = a.audio.voices[2];
        // The order matters: a voice that was silent and stays so must count as unchanged, so that
        // is tested before silent.
        std::string outcome = sameVoice(voice, before) ? "unchanged"
                              : silent(voice)          ? "silent"
                              : voice.next == 0 && voice.remaining == 0 && voice.loop ? "restarted"
                                                                                      : "other";
        EXPECT_EQ(outcome, c.outcome) << "running " << c.running << ", playing " << c.playing;
    }
}

TEST_F(SoundsTest, MusicStartsOverAfterSilence) {
    audioMusic(&a.audio, true);
    renderSamples(6000);
    // The flag is true both before and after, so the silence itself must make the next call start
    // the tune, although the flag never changed.
    audioSilence(&a.audio);
    audioMusic(&a.audio, true);
    EXPECT_EQ(a.audio.voices[2].next, 0);
    EXPECT_EQ(a.audio.voices[2].count, 19);
    EXPECT_TRUE(a.audio.voices[2].loop);
}
