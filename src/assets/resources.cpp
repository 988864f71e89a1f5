#include "assets/resources.h"

// Placeholder until the pack reader lands.
bool loadResources(FILE* stream) {
    std::fclose(stream);
    return true;
}
