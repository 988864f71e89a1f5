// Test fixtures shared by the suites.
#pragma once
#include <gtest/gtest.h>

#include "core/state.h"

// Every case starts with the whole program state at zero, as at start-up.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

// Adds a hidden window and SDL's software renderer (dummy video driver) to a zero state.
class RendererTest : public StateTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
