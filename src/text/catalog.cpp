#include "text/catalog.h"

// Placeholder until the catalog lands.
const char* message(int32_t, int32_t) { return "?"; }
const char* languageName(int32_t) { return ""; }
const char* keyName(int32_t, int32_t) { return "?"; }
