#include "frontend/panel.h"

// Placeholder until the screens land.
void panel(int32_t, int32_t, int32_t, int32_t) {}
