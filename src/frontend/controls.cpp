#include "frontend/controls.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "core/state.h"
#include "persist/options.h"
#include "persist/settings.h"
#include "text/catalog.h"

// arcade.txt keeps the first keys of left, right and fire, as versions before the others read them;
// options.txt keeps every other binding.
static int32_t* keySlot(int32_t control, int32_t slot) {
    if (slot == 0 && control < Bindings) return &a.settings.bindings[control];
    return &a.options.keys[control][slot];
}

static bool inArcade(int32_t control, int32_t slot) { return slot == 0 && control < Bindings; }

int32_t boundKey(int32_t control, int32_t slot) { return *keySlot(control, slot); }

// The keyboard's slots ranked in the order in which a key shared by two of them is taken: the first
// keys, arcade.txt's three before the others, then the second keys.
enum { KeyRanks = KeyControls * KeySlots };

static int32_t rankedControl(int32_t rank) { return rank % KeyControls; }

static int32_t rankedSlot(int32_t rank) { return rank / KeyControls; }

static int32_t* rankedKey(int32_t rank) { return keySlot(rankedControl(rank), rankedSlot(rank)); }

// The rank of the first slot that holds the key, or -1.
static int32_t firstRankOf(int32_t scancode) {
    for (int32_t rank = 0; rank < KeyRanks; rank++)
        if (*rankedKey(rank) == scancode) return rank;
    return -1;
}

int32_t keyControl(int32_t scancode) {
    int32_t rank = validScancode(scancode) ? firstRankOf(scancode) : -1;
    return rank < 0 ? -1 : rankedControl(rank);
}

bool controlHeld(int32_t control) {
    for (int32_t slot = 0; slot < KeySlots; slot++) {
        int32_t key = boundKey(control, slot);
        if (validScancode(key) && a.keys[key] && keyControl(key) == control) return true;
    }
    return false;
}

int32_t padInputControl(int32_t input) {
    for (int32_t control = KeyControls; control < Controls; control++)
        if (a.options.padInputs[control - KeyControls] == input) return control;
    return -1;
}

bool bindKey(int32_t control, int32_t slot, int32_t scancode) {
    int32_t* mine = keySlot(control, slot);
    int32_t old = *mine;
    if (old == scancode) return true;
    // The bindings never share a key (settleControls), so at most one other slot holds it.
    int32_t rank = firstRankOf(scancode);
    bool otherInArcade = rank >= 0 && inArcade(rankedControl(rank), rankedSlot(rank));
    // arcade.txt needs a key for each of its three.
    if (otherInArcade && old == 0) return false;
    if (rank >= 0) *rankedKey(rank) = old;
    *mine = scancode;
    if (inArcade(control, slot) || otherInArcade) save();
    saveOptions();
    return true;
}

void bindPadInput(int32_t control, int32_t input) {
    int32_t* mine = &a.options.padInputs[control - KeyControls];
    int32_t other = padInputControl(input);
    if (other >= 0) a.options.padInputs[other - KeyControls] = *mine;
    *mine = input;
    saveOptions();
}

void resetControls() {
    PlayOptions defaults = defaultOptions();
    std::memcpy(a.options.keys, defaults.keys, sizeof a.options.keys);
    std::memcpy(a.options.padInputs, defaults.padInputs, sizeof a.options.padInputs);
    bool arcadeChanged = false;
    for (int32_t binding = 0; binding < Bindings; binding++) {
        arcadeChanged = arcadeChanged || a.settings.bindings[binding] != defaultBinding(binding);
        a.settings.bindings[binding] = defaultBinding(binding);
    }
    if (arcadeChanged) save();
    saveOptions();
}

void settleControls() {
    // The first slot that holds a key keeps it; arcade.txt's three come first and always keep theirs.
    for (int32_t rank = 0; rank < KeyRanks; rank++) {
        int32_t* key = rankedKey(rank);
        if (validScancode(*key) && firstRankOf(*key) != rank) *key = 0;
    }
    const int32_t* pads = a.options.padInputs;
    for (int32_t i = 0; i < PadControls; i++)
        for (int32_t j = i + 1; j < PadControls; j++)
            if (pads[i] == pads[j]) {
                std::memcpy(a.options.padInputs, defaultOptions().padInputs, sizeof a.options.padInputs);
                return;
            }
}

static_assert(int32_t{SDL_CONTROLLER_BUTTON_MAX} == int32_t{PadButtonCount}, "the pad inputs are SDL's buttons, then the triggers");

static char named[64];

// The letters and short names pads print on their buttons; the D-pad's directions are words.
static const char* padInputName(int32_t input) {
    static const char* const names[PadInputs] = {
        "A",  "B",  "X",  "Y",  "BACK", "GUIDE", "START", "L3", "R3", "LB", "RB", nullptr,    nullptr, nullptr,
        nullptr, "MISC", "P1", "P2", "P3", "P4", "TOUCHPAD", "LT", "RT"};
    static const int32_t directions[4] = {MsgKeyUp, MsgKeyDown, MsgLeft, MsgRight};
    if (input < 0 || input >= PadInputs) return "-";
    if (names[input]) return names[input];
    std::snprintf(named, sizeof named, "D-PAD %s",
                  message(a.activeLanguage, directions[input - SDL_CONTROLLER_BUTTON_DPAD_UP]));
    return named;
}

const char* controlName(int32_t control, int32_t slot) {
    if (control >= KeyControls) return padInputName(a.options.padInputs[control - KeyControls]);
    int32_t key = boundKey(control, slot);
    return validScancode(key) ? keyName(a.activeLanguage, key) : "-";
}

void controlNames(int32_t control, char* out, size_t size) {
    std::snprintf(out, size, "%s", controlName(control, 0));
    if (control >= KeyControls || !validScancode(boundKey(control, 1))) return;
    size_t used = validScancode(boundKey(control, 0)) ? std::strlen(out) : 0;
    if (used) std::snprintf(out + used, size - used, "/%s", controlName(control, 1));
    else std::snprintf(out, size, "%s", controlName(control, 1));
}
