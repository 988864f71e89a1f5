#include "platform/keep.h"

// A synced rename on a disk is already kept.
void keepFolder() {}
