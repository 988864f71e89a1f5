// Why a replay file cannot be watched, in the few kinds a player can be told apart: the type, for
// the state record. loadReplay (replay/replay_store.h) names the first five; the watcher, which alone
// knows the rules this version plays, the last.
#pragma once
#include <cstdint>

enum ReplayFault : int32_t {
    ReplayOk,         // whole, undamaged and played under this version's rules
    ReplayMissing,    // no file of that name, or no folder to keep one in
    ReplayUnreadable, // there, but the system gives none of its bytes, or it is not a regular file
    ReplayEmpty,      // a file of no bytes
    ReplayDamaged,    // bytes that are not one whole, undamaged replay: changed, cut short or too many
    ReplayOtherRules, // a whole replay of a release whose rules this version does not play
};
