/*
 * Drives the game's tick with simulated keys, mouse and state, and checks the input word from
 * readControls, the scene changes and the sounds passed to the synthesiser. The low 32 bits of the
 * word hold the flags and the mouse position sits above them, so tests mask the word before
 * comparing flags. Latches and timers in the shared state carry over from call to call, so the
 * order of reads and ticks within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/tick.h"
#include "audio/synth.h"
#include "frontend/scene_change.h"
#include "game/game.h"
#include "support/input.h"

using Tick = InputTest;

TEST_F(Tick, SteeringByBindingsAndArrows) {
    struct Case {
        // SDL scancodes: 29 is Z, 27 X, 44 Space, 79 the right arrow, 80 the left. A binding beats
        // an arrow's own meaning, so in the row 79, 80, 44 the right arrow steers left.
        int32_t left, right, fire; // bindings
        int32_t held;
        uint64_t bits;
    } cases[] = {
        {29, 27, 44, SDL_SCANCODE_Z, InputLeft},
        {29, 27, 44, SDL_SCANCODE_LEFT, InputLeft},
        {29, 27, 44, SDL_SCANCODE_RIGHT, InputRight},
        {29, 27, 44, SDL_SCANCODE_SPACE, InputFire},
        {29, 27, 80, SDL_SCANCODE_LEFT, InputFire},    // the arrow bound to fire no longer steers
        {29, 80, 44, SDL_SCANCODE_LEFT, InputRight},   // nor when bound to the other side
        {80, 27, 44, SDL_SCANCODE_LEFT, InputLeft},
        {79, 80, 44, SDL_SCANCODE_RIGHT, InputLeft},
        {29, 27, 44, SDL_SCANCODE_A, 0},
    };
    a.settings.mouseControl = false;
    for (const Case& c : cases) {
        a.settings.bindings[0] = c.left;
        a.settings.bindings[1] = c.right;
        a.settings.bindings[2] = c.fire;
        // Without this the key held for the previous row would still be down and add its flag.
        std::memset(a.keys, 0, sizeof a.keys);
        a.keys[c.held] = true;
        EXPECT_EQ(readControls() & 0xFFFFFFFFu, c.bits) << c.left << " " << c.right << " " << c.fire << " " << c.held;
    }
}

TEST_F(Tick, MouseHandsOverToTheKeysUntilItMovesAgain) {
    a.game.scene = ScenePlay;
    moveMouse(300, 200);
    uint64_t word = readControls();
    EXPECT_EQ(word & 0xFFFFFFFFu, InputMouse);
    EXPECT_EQ(inputMouseX(word), 300.0f);

    pressKey(SDL_SCANCODE_X);
    // This move comes while X is held, so it does not hand steering back: after the release the
    // flags stay empty until the move to 320.
    moveMouse(310, 200);
    EXPECT_EQ(readControls() & 0xFFFFFFFFu, InputRight);
    releaseKey(SDL_SCANCODE_X);
    word = readControls();
    EXPECT_EQ(word & 0xFFFFFFFFu, 0u);
    EXPECT_EQ(inputMouseX(word), 310.0f); // filled even when the mouse does not steer
    moveMouse(320, 200);
    EXPECT_EQ(readControls() & 0xFFFFFFFFu, InputMouse);

    a.settings.mouseControl = false;
    moveMouse(330, 200);
    EXPECT_EQ(readControls() & 0xFFFFFFFFu, 0u);
}

TEST_F(Tick, FireFromTheLatchTheHeldKeyOrTheButton) {
    a.game.scene = ScenePlay;
    tapKey(SDL_SCANCODE_SPACE); // pressed and released between two ticks
    // The key is already up, so only the latch can report this shot. Reading consumes it, which is
    // why the second read gives neither flag.
    EXPECT_EQ(readControls() & (InputFire | InputPress), InputFire | InputPress);
    EXPECT_FALSE(a.firePressed);
    EXPECT_EQ(readControls() & (InputFire | InputPress), 0u);

    // The button fires only while mouse control is on; the same held button gives nothing once the
    // setting is off.
    a.mouseDown = true;
    EXPECT_EQ(readControls() & InputFire, InputFire);
    a.settings.mouseControl = false;
    EXPECT_EQ(readControls() & InputFire, 0u);
}

TEST_F(Tick, GameOverRoutesAfter155Ticks) {
    struct Case {
        // Name entry needs a score above zero that at least equals the tenth entry: 500 against
        // 500 gets in, 0 against 0 does not.
        int32_t score, tenth, scene;
    } cases[] = {{0, 0, SceneHall}, {500, 500, SceneNameEntry}, {499, 500, SceneHall}, {1, 0, SceneNameEntry}};
    for (const Case& c : cases) {
        a.settings.hallOfFame[9].score = c.tenth;
        scene(&a.game, SceneGameOver);
        a.game.score = c.score;
        // Stale cursor and name, so the checks below show that the route resets them.
        a.menuCursor = 2;
        std::strcpy(a.typedName, "OLD");
        for (int i = 0; i < 154; i++) tick();
        ASSERT_EQ(a.game.scene, SceneGameOver);
        tick();
        EXPECT_EQ(a.game.scene, c.scene) << c.score;
        EXPECT_EQ(a.game.timer, 0);
        EXPECT_EQ(a.menuCursor, 0);
        EXPECT_EQ(a.rebinding, -1);
        if (c.scene == SceneNameEntry) {
            EXPECT_STREQ(a.typedName, "");
            EXPECT_TRUE(SDL_IsTextInputActive());
            // Text input is SDL's own global state; left on, it would let a later row's check pass
            // by itself.
            SDL_StopTextInput();
        }
    }
}

TEST_F(Tick, SoundsAreHandedOnOnlyWithSoundOnAndAlwaysCleared) {
    // A fatal assertion inside a helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(openTestAudio());
    a.game.scene = SceneTitle;
    a.settings.soundEffects = false;
    a.game.sounds = SoundShot | SoundHyperspace;
    // A copy of the whole audio state: with effects off the tick must leave it byte for byte the
    // same, yet still drop the pending events.
    Audio before = a.audio;
    tick();
    EXPECT_EQ(a.game.sounds, 0u);
    EXPECT_EQ(std::memcmp(&before, &a.audio, sizeof before), 0);

    a.settings.soundEffects = true;
    a.game.sounds = SoundShot;
    tick();
    EXPECT_EQ(a.game.sounds, 0u);
    EXPECT_NE(std::memcmp(&before, &a.audio, sizeof before), 0);
}

// Each event of the game starts its own effect and no other: the laser falls on a square voice, the two
// explosions are the same noise, the jump rises and the extra ship alternates on the other square voice.
TEST_F(Tick, EachSoundEventStartsItsOwnEffect) {
    ASSERT_NO_FATAL_FAILURE(openTestAudio());
    struct Case {
        const char* name;
        uint32_t event;
        int32_t voice, notes, firstPitch, secondPitch;
    } cases[] = {
        {"shot", SoundShot, 0, 31, 80, 79},
        {"hit", SoundHit, 3, 4, 0, -10},
        {"ship lost", SoundShipLost, 3, 4, 0, -10},
        {"hyperspace", SoundHyperspace, 1, 8, 60, 65},
        {"extra ship", SoundExtraShip, 1, 20, 50, 40},
    };
    a.settings.soundEffects = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the notes of the previous row, which would otherwise break the zero counts
        // expected of the other voices.
        audioSilence(&a.audio);
        changeScene(SceneTitle);
        a.game.sounds = c.event;
        tick();
        for (int32_t v = 0; v < 4; v++) {
            const Voice& voice = a.audio.voices[v];
            if (v != c.voice) {
                EXPECT_EQ(voice.count, 0) << "voice " << v;
                continue;
            }
            // Fatal on a mismatch, so the pitches are compared only when the expected list was
            // loaded.
            ASSERT_EQ(voice.count, c.notes);
            EXPECT_EQ(voice.notes[0].pitch, c.firstPitch);
            EXPECT_EQ(voice.notes[1].pitch, c.secondPitch);
        }
    }
}

// From the title through real events into play: an arrow steers, a tap between ticks fires once.
TEST_F(Tick, PlayFromTheTitleSteersAndFires) {
    a.settings.mouseControl = false;
    tapKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    ASSERT_EQ(a.game.scene, SceneWaveIntro);
    for (int i = 0; i < 181; i++) tick();
    ASSERT_EQ(a.game.scene, ScenePlay);
    pressKey(SDL_SCANCODE_LEFT);
    for (int i = 0; i < 6; i++) tick();
    releaseKey(SDL_SCANCODE_LEFT);
    EXPECT_LT(a.game.shipX, 256.0f);

    // Pressed and released before the tick, so the shot depends on the latch; one tick must turn
    // it into exactly one active shot.
    tapKey(SDL_SCANCODE_SPACE);
    tick();
    int active = 0;
    for (const Shot& s : a.game.shots) active += s.active;
    EXPECT_EQ(active, 1);
}
