/*
 * Does the cursor, pointer and spacing arithmetic for menu lists. Cursor moves and pointing write
 * a.menuCursor; the row functions derive positions from the row count alone, so drawing code can
 * ask for them in any order.
 */
#include "frontend/menu_list.h"

#include "core/state.h"
#include "frontend/layout.h"

void moveListCursor(int32_t items, int32_t step) {
    // Adding items first keeps the remainder from going negative: up from row 0 of 5 gives 4.
    a.menuCursor = (a.menuCursor + items + step) % items;
    if (a.menuCursor != PrefsClear) a.confirmClear = false;
}

int32_t bandItem(int32_t x, int32_t y, int32_t items, int32_t barX, int32_t barY, int32_t barWidth, int32_t step,
                 int32_t margin, int32_t tail) {
    int32_t top = barY - BandAbove;
    int32_t bottom = top + step * items - 1 + tail;
    if (x < barX - margin || x > barX + barWidth + margin || y < top || y > bottom) return -1;
    int32_t item = (y - top) / step;
    return item < items ? item : items - 1;
}

void pointListItem(int32_t item) {
    if (item < 0) return;
    a.menuCursor = item;
    if (item != PrefsClear) a.confirmClear = false;
}

int32_t listRowStep(int32_t rows) {
    if (rows < 2) return PrefsRowStep;
    // A list of 14 rows gets 266 / 13 = 20 pixels a step; 12 rows get the full 24.
    int32_t fits = (ListBottom - ListTop - PrefsBarHeight) / (rows - 1);
    return fits > PrefsRowStep ? PrefsRowStep : fits < PrefsBarHeight + 1 ? PrefsBarHeight + 1 : fits;
}

int32_t listBarY(int32_t rows) {
    int32_t block = listRowStep(rows) * (rows - 1) + PrefsBarHeight;
    int32_t top = ListTop + (ListBottom - ListTop - block) / 2;
    return top > ListTop ? top : ListTop;
}

int32_t listRowY(int32_t rows, int32_t i) { return listBarY(rows) + listRowStep(rows) * i; }
