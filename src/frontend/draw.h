// Rendering one frame of the current scene.
#pragma once

// Clears, draws the backdrop, the starfield and the scene, and presents.
void draw();
