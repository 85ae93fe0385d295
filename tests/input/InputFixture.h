#pragma once
// A running engine on the headless backend, for the input and camera tests: the real frame
// loop, with touches pushed as the platform would report them.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

class InputFixture : public ::testing::Test {
protected:
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{}};
};
