// The smoke-test sequence: self-checks with no person at the keyboard.
#pragma once
#include "shell/options.h"

// Runs every self-check in order; returns the exit status.
int runSmoke(const Options* options);
