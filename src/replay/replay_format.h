// The replay file: one run of the game, enough to play it again step by step and to prove its score.
// The recorder, the file reader and writer, the tests and the fuzz target all take the layout from here.
//
// Little-endian throughout:
//   magic "VMRP", u16 format version,
//   u8 n and n bytes: the game version that played it ("1.4.0"),
//   u16 the rules it was played under (replay/rules.h; from format 2 on: a file of format 1 has the
//       rules of the release that wrote it),
//   u32 seed, u8 flags (Replay* below), u8 ship model 0..5,
//   from format 3 on: u8 the assists the run was played with (Assist* below, never 0),
//   with ReplayPractice only: u8 the wave the run began at, 2..14,
//   u32 steps, i32 final score, u32 final wave,
//   u32 checkpoints (always steps / 600 + 1) and as many u64 hashes of the game record: after steps
//       600, 1200, ... and, last, after the final step; from format 3 on each hash goes on over the
//       ship model and the assists, which play alike whatever they are, so the proof covers them too,
//   u32 packed size and the packed input words: zlib of the steps' 64-bit words, each XOR the word
//       before it (the first as it is), laid out byte plane by byte plane (every word's lowest byte
//       first, then every word's next byte, ...), since the planes of held keys and a steady mouse are
//       long runs,
//   u32 CRC-32 of every byte before it.
#pragma once
#include <cstdint>

static const char ReplayMagic[4] = {'V', 'M', 'R', 'P'};

enum : uint32_t {
    // An unassisted run is written in format 2, which every release since replays named their rules
    // reads; an assisted one in format 3, which those releases refuse rather than play without its assists.
    ReplayFormatVersion = 3,
    ReplayPlainFormat = 2,
    ReplayOldestFormat = 1,         // still read: its rules come from its game version
    ReplayMostVersionBytes = 15,    // of the game version text
    ReplayMostSteps = 216000,       // one hour at 60 steps a second; a longer run is not kept
    ReplayCheckpointSteps = 600,    // ten seconds of play between hashes
    ReplayMostCheckpoints = ReplayMostSteps / ReplayCheckpointSteps + 1,
    ReplayMostPackedBytes = ReplayMostSteps * 8 + ReplayMostSteps * 8 / 1000 + 64, // above zlib's bound
    ReplayMostFileBytes = 64 + ReplayMostVersionBytes + ReplayMostCheckpoints * 8 + ReplayMostPackedBytes,
};

// The flags byte.
enum : uint8_t {
    ReplaySkipHyperspace = 0x1, // the game began at the wave intro
    ReplayLeft = 0x2,           // the player left the game; otherwise it ran to game over
    ReplayPractice = 0x4,       // a practice run, begun at a later wave than the first
    ReplayFlags = 0x7,          // every flag a file may carry
};

// The assists byte: what made the run easier to play. Auto fire rides in the input words as presses,
// and the speed and the flashes change nothing the simulation sees; the byte says they were on.
enum : uint8_t {
    AssistAutoFire = 0x1,     // held fire fired again as soon as the laser allowed
    AssistFewerFlashes = 0x2, // no flash of the whole screen, no white peak in explosions
    AssistSlowShift = 4,      // bits 4..6: the game speed, in tenths taken off 60 steps a second, 0..5
    AssistSlowMask = 0x70,
    AssistMostSlow = 5,
    AssistKnown = AssistAutoFire | AssistFewerFlashes | AssistSlowMask,
};

// A recorded word with this bit set is the last step made while the game was paused; playing it
// back pauses, makes that step and resumes, which is all a pause leaves in the game record. Step's
// own input bits never use it.
enum : uint64_t { ReplayPausedStep = 0x2 };
