/*
 * Writes pictures with SavePng and reads them back with LoadPng in a temporary folder, and checks
 * that failures come back as a false or empty result with an error text.
 */
#include "platform/pictures/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/TempFolder.h"

namespace platform {
namespace {

TEST(PngFileTest, SaveThenLoadGivesBackEveryByte) {
    tilestack_test::TempFolder folder("png");
    Image image(3, 2);
    // The 24 bytes all differ, because 37 is odd and the values wrap at 256, so swapped channels,
    // rows or pixels would show.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37 + 5);
    std::string error;
    ASSERT_TRUE(SavePng(image, folder / "picture.png", &error)) << error;
    const std::optional<Image> loaded = LoadPng(folder / "picture.png", &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->pixels, image.pixels);
}

TEST(PngFileTest, BadFilesAreReportedWithTheirPath) {
    tilestack_test::TempFolder folder("png");
    // The start matches the first four bytes of a real PNG, so looking at those alone would not
    // reveal the fault.
    std::ofstream(folder / "broken.png") << "\x89PNG this is not really a picture";
    for (const std::string name : {"broken.png", "missing.png"}) {
        std::string error;
        EXPECT_FALSE(LoadPng(folder / name, &error).has_value());
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST(PngFileTest, AnEmptyImageIsNotSaved) {
    tilestack_test::TempFolder folder("png");
    std::string error;
    EXPECT_FALSE(SavePng(Image(), folder / "empty.png", &error));
    EXPECT_FALSE(error.empty());
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}

}  // namespace
}  // namespace platform
