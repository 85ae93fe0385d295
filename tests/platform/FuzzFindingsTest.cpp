// Inputs the fuzzers found that once broke the authored-data readers, kept as they were
// found (fuzz/regressions/<target>/). Each must now give its logged error and a safe state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/EngineFixture.h"
#include "platform/data/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/pictures/PictureBook.h"
#include "platform/data/TemplateStore.h"

namespace {

std::filesystem::path Finding(const char* target, const char* name) {
    return std::filesystem::path(TILESTACK_SOURCE_ASSETS).parent_path() / "fuzz" / "regressions" / target / name;
}

bool AnyErrorContains(const platform::LogCapture& log, std::string_view part) {
    const auto& lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const platform::LogCapture::Line& l) { return l.error && l.text.find(part) != std::string::npos; });
}

// A polygon point 5e11 pixels out used to be turned into an int while painting.
TEST(FuzzFindings, APictureWithAPointFarOffTheCanvasIsRefusedAtLoad) {
    platform::PictureBook book;
    std::string error;
    EXPECT_FALSE(book.LoadFile(Finding("pictures", "point-beyond-int.json"), &error));
    EXPECT_NE(error.find("points"), std::string::npos) << error;
    EXPECT_NE(error.find("off the picture"), std::string::npos) << error;
    EXPECT_FALSE(book.Has("icon_play"));
}

struct FuzzFindingsInEngine : EngineFixture {};

// A text's font size of 5e11 used to be turned into an int when the template was built.
TEST_F(FuzzFindingsInEngine, ATemplateWithAnIntegerBeyondRangeBuildsWithTheDefault) {
    platform::LogCapture log;
    const platform::TemplateNode* node = engine.templates().LoadFromText(
        "Prefabs/Found", platform::Files::ReadAll(Finding("templates", "font-size-beyond-int.json")));
    ASSERT_NE(node, nullptr);
    platform::GameObject* built = engine.templates().Instantiate(*node);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(AnyErrorContains(log, "fontSize: expected an integer"));
    platform::GameObject::Destroy(built);
}

}  // namespace
