/*
 * Compares two sets of preferences in a fixed order, plain settings first and then the hall of
 * fame, and words the first mismatch for a test's failure message.
 */
#include "support/prefs.h"

#include <cstring>

static std::string differs(const char* field, long got, long want) {
    return std::string(field) + ": " + std::to_string(got) + " instead of " + std::to_string(want);
}

std::string settingsDifference(const Settings& got, const Settings& want) {
    // Every value is widened to long so that one loop can compare them all; a new setting needs a
    // row here or its differences go unnoticed.
    const struct {
        const char* field;
        long got, want;
    } values[] = {
        {"mouseControl", got.mouseControl, want.mouseControl},
        {"soundEffects", got.soundEffects, want.soundEffects},
        {"grayscale", got.grayscale, want.grayscale},
        {"shipModel", got.shipModel, want.shipModel},
        {"left key", got.bindings[BindLeft], want.bindings[BindLeft]},
        {"right key", got.bindings[BindRight], want.bindings[BindRight]},
        {"fire key", got.bindings[BindFire], want.bindings[BindFire]},
        {"language", got.language, want.language},
    };
    for (const auto& v : values)
        if (v.got != v.want) return differs(v.field, v.got, v.want);
    // A mismatch reads like "entry 2 score: 100 instead of 250".
    for (int i = 0; i < HallEntries; i++) {
        const HighScore& g = got.hallOfFame[i];
        const HighScore& w = want.hallOfFame[i];
        std::string entry = "entry " + std::to_string(i) + " ";
        if (g.score != w.score) return differs((entry + "score").c_str(), g.score, w.score);
        if (g.wave != w.wave) return differs((entry + "wave").c_str(), g.wave, w.wave);
        // Compared as strings, so bytes after the terminator do not count.
        if (std::strcmp(g.name, w.name) != 0) return entry + "name: " + g.name + " instead of " + w.name;
    }
    return "";
}
