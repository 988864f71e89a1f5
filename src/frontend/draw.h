// Rendering one frame of the current scene.
#pragma once

// Clears and draws the backdrop, the starfield and the scene, without presenting.
void drawScene();
// Draws the scene and presents the frame.
void draw();
