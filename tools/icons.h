// The desktop icons and the window icon: the title's magpie on a round tile of night sky.
#pragma once
#include <string>

// Icon sizes for the desktop's hicolor theme, in pixels.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
// The window icon's size.
constexpr int WindowIconSize = 64;

// Draws art/remaster/magpie.svg of artFolder and writes folder/icons/void-magpie-<size>.png for every size, folder/icons/void-magpie.svg,
// Windows' folder/icons/void-magpie.ico of every size, and the window icon folder/void-magpie-icon.bmp (32-bit with alpha, which SDL reads without any image
// library). False, with a message, when a file cannot be written.
bool writeIcons(const std::string& artFolder, const std::string& folder);
