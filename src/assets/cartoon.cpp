#include "assets/cartoon.h"

// Placeholder until the pack reader lands.
bool loadCartoon(gzFile stream) {
    return gzclose(stream) == Z_OK;
}
