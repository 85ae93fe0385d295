// The one entry point of the test binary: the build links GoogleTest and gmock without
// their own main, so that this file can set things up for every suite in one place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
