#include "audio/sounds.h"

// Placeholder until the effects and music land.
void audioEffect(Audio*, int32_t) {}
void audioMusic(Audio*, bool) {}
