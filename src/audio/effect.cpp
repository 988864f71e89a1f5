#include "audio/sounds.h"

struct NoteList {
    int32_t voice;   // voice the effect plays on
    int32_t count;   // notes in the list
    Note notes[31];  // the notes in order
};

// In the order of Effect, from EffectLaser. The very low pitches of the hits step slowly through the
// 512-sample waveform, so both explosions take that waveform's noisy timbre.
static const NoteList effects[] = {
    {0, 31, {{80, 20}, {79, 20}, {78, 20}, {77, 20}, {76, 20}, {75, 20}, {74, 20}, {73, 20},
             {72, 20}, {71, 20}, {70, 20}, {69, 20}, {68, 20}, {67, 20}, {66, 20}, {65, 20},
             {64, 20}, {63, 20}, {62, 20}, {61, 20}, {60, 20}, {59, 20}, {58, 20}, {57, 20},
             {56, 20}, {55, 20}, {54, 20}, {53, 20}, {52, 20}, {51, 20}, {30, 40}}},
    {3, 4, {{0, 40}, {-10, 40}, {-20, 40}, {-30, 40}}},
    {3, 4, {{0, 40}, {-10, 40}, {-20, 40}, {-30, 40}}},
    {1, 8, {{60, 80}, {65, 80}, {70, 80}, {75, 80}, {80, 80}, {85, 80}, {90, 80}, {95, 80}}},
    {1, 20, {{50, 180}, {40, 180}, {49, 180}, {40, 180}, {48, 180}, {40, 180}, {47, 180},
             {40, 180}, {46, 180}, {40, 180}, {45, 180}, {40, 180}, {44, 180}, {40, 180},
             {43, 180}, {40, 180}, {42, 180}, {40, 180}, {41, 180}, {40, 180}}},
};

static_assert(sizeof effects / sizeof effects[0] == EffectEnd - EffectLaser, "one note list per effect");

void audioEffect(Audio* audio, int32_t id) {
    if (id < EffectLaser || id >= EffectEnd) return;
    const NoteList* effect = &effects[id - EffectLaser];
    startVoice(&audio->voices[effect->voice], effect->notes, effect->count);
}
