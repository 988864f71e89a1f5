// The logical screen: every position of the game is in these pixels, whatever the window's size.
#pragma once

enum : int {
    ScreenWidth = 512,
    ScreenHeight = 384,
};
