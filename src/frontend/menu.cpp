#include "frontend/menu.h"

#include "shell/state.h"

// Placeholder until the menus land.
void choose(bool, bool) {}
int32_t mouseItem(int32_t, int32_t, int32_t) { return -1; }

void resetMenu() {
    a.menuCursor = 0;
    a.rebinding = -1;
    a.confirmClear = false;
}
