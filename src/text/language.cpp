#include "text/language.h"

// Placeholder until the catalog lands.
int32_t matchLanguage(const char*) { return 0; }
int32_t systemLanguage() { return 1; }
