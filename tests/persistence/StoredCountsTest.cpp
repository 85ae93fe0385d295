// Coins and prop counts stay within 0 and the largest int32 whatever is added to them or
// stored for them: a win at the top of the range must not wrap to a debt, and a negative
// stored count is none at all.
#include <gtest/gtest.h>

#include <climits>

#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Settings.h"

namespace {

TEST(StoredCounts, AddingSaturatesAndANegativeCountCountsAsNone) {
    const struct {
        int32_t count;
        int64_t amount;
        int32_t expected;
    } cases[] = {
        {7, 15, 22},
        {INT32_MAX, 15, INT32_MAX},
        {INT32_MAX - 3, 15, INT32_MAX},
        {-100, 15, 15},
        {INT32_MIN, 1, 1},
        {50, -50, 0},
        {10, -50, 0},
        {INT32_MAX, INT64_MAX / 2, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " + " << c.amount);
        EXPECT_EQ(AppConst::AddCount(c.count, c.amount), c.expected);
    }
}

TEST(StoredCounts, NegativeStoredCountsAreReadAsZero) {
    platform::Settings settings;
    settings.SetInt("AppConst.TotalCurrencyCount", -2147483634);
    settings.SetInt("AppConst.HintCount", -1);
    settings.SetInt("AppConst.BackstepCount", 3);
    settings.SetInt("AppConst.RefreshCount", INT_MIN);
    platform::LogCapture log;
    AppConstKeys::ReadAll(settings);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 0);
    EXPECT_EQ(AppConst::HintCount, 0);
    EXPECT_EQ(AppConst::BackstepCount, 3);
    EXPECT_EQ(AppConst::RefreshCount, 0);
    EXPECT_TRUE(log.HasPrefix("stored TotalCurrencyCount -2147483634 is below 0; counted as 0"));
    AppConst::Clear();
}

}  // namespace
