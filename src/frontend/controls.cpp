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

// Every keyboard slot in the order in which a key shared by two of them is taken: the first keys,
// arcade.txt's three before the others, then the second keys. Visits until visit says stop.
template <typename Visit> static void eachKeySlot(Visit visit) {
    for (int32_t slot = 0; slot < KeySlots; slot++)
        for (int32_t control = 0; control < KeyControls; control++)
            if (!visit(control, slot)) return;
}

int32_t keyControl(int32_t scancode) {
    int32_t found = -1;
    if (!validScancode(scancode)) return found;
    eachKeySlot([&](int32_t control, int32_t slot) {
        if (boundKey(control, slot) == scancode) found = control;
        return found < 0;
    });
    return found;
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
    int32_t* other = nullptr;
    bool otherInArcade = false;
    eachKeySlot([&](int32_t c, int32_t s) {
        if (boundKey(c, s) != scancode) return true;
        other = keySlot(c, s);
        otherInArcade = inArcade(c, s);
        return false;
    });
    // arcade.txt needs a key for each of its three.
    if (otherInArcade && old == 0) return false;
    if (other) *other = old;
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
    bool seen[ScancodeEnd] = {};
    eachKeySlot([&](int32_t control, int32_t slot) {
        int32_t* key = keySlot(control, slot);
        if (!validScancode(*key)) return true;
        if (seen[*key]) *key = 0;
        else seen[*key] = true;
        return true;
    });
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
