// Comparing two sets of preferences field by field, for tests that check what a save wrote by
// reading it back rather than by its bytes.
#pragma once
#include <string>

#include "persist/settings.h"

// Empty when both hold the same preferences and hall of fame, else a description of the first difference.
std::string settingsDifference(const Settings& got, const Settings& want);
