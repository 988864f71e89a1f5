// Elsewhere the default renderers (Direct3D, Metal, WebGL) have no software twin to avoid.
#include "platform/gl_probe.h"

void startGlProbe(bool) {}

bool glProbeFoundSoftware() {
    return false;
}
