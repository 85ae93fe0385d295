// The easing curves: their ends, known values, and the relations between the In, Out and
// InOut forms of each family, which pin down every formula independently of the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ease.h"

using namespace platform;

namespace {

// Written out by hand, so a curve added to the enum goes untested here until it is added to this
// list too.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce};

// Each family as In, Out, InOut, in the enum's order after Linear.
struct Family {
    Ease in, out, inOut;
};
std::vector<Family> Families() {
    // Steps of three from InSine to InBounce give ten families. The values must be consecutive, or
    // curves of different families would be compared with each other.
    std::vector<Family> out;
    for (int i = static_cast<int>(Ease::InSine); i <= static_cast<int>(Ease::InBounce); i += 3)
        out.push_back({static_cast<Ease>(i), static_cast<Ease>(i + 1), static_cast<Ease>(i + 2)});
    return out;
}

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // The bare exponential 2^(10(t - 1)) gives about 0.001 at 0, so this tolerance demands
        // that InExpo treat its end apart.
        EXPECT_NEAR(Evaluate(e, 0), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1), 1.0f, 1e-6f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow by hand: InExpo at 0.5 is 2^-5 = 0.03125, and InOutBounce at 0.25 is half
    // of InBounce at 0.5, (1 - 0.765625) / 2 = 0.1171875. InBack is negative because it first
    // pulls back below the start.
    for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InQuad, 0.5f, 0.25f},
                   Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::OutQuart, 0.5f, 0.9375f},
                   Case{Ease::InQuint, 0.5f, 0.03125f}, Case{Ease::InSine, 0.5f, 0.29289322f},
                   Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::InCirc, 0.5f, 0.13397460f},
                   Case{Ease::InBack, 0.5f, -0.0876975f}, Case{Ease::OutBounce, 1 / 2.75f, 1.0f},
                   Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InOutBounce, 0.5f, 0.5f},
                   Case{Ease::InOutBounce, 0.25f, 0.1171875f}}) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST(Ease, OutIsInMirrored) {
    for (Family f : Families()) {
        SCOPED_TRACE(std::string(EaseName(f.in)));
        // For Quad at 0.25, Out gives 1 - 0.75 * 0.75 = 0.4375, which is one minus In at 0.75.
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.73f, 0.9f})
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f);
    }
}

TEST(Ease, InOutIsInOverTheFirstHalfAndOutOverTheSecond) {
    for (Family f : Families()) {
        SCOPED_TRACE(std::string(EaseName(f.inOut)));
        // Elastic's InOut has its own, longer period and Back's a larger overshoot: for
        // those only the symmetry of the two halves holds.
        const bool ownShape = f.in == Ease::InElastic || f.in == Ease::InBack;
        // These times stay below 0.5, so 2 * t remains inside the curve, and 1 - t reaches the
        // second half.
        for (float t : {0.1f, 0.2f, 0.35f, 0.45f}) {
            if (!ownShape) {
                // InOutQuad at 0.2 is InQuad(0.4) / 2 = 0.08; at 0.8 it is 0.5 + OutQuad(0.6) / 2
                // = 0.92, and the two add up to 1.
                EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-5f);
                EXPECT_NEAR(Evaluate(f.inOut, 1 - t), 0.5f + Evaluate(f.out, 1 - 2 * t) / 2, 1e-5f);
            }
            EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-5f);
        }
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(Ease, TimeOutsideTheTweenIsClamped) {
    // Without clamping, the OutQuad formula would give -1.25 at -0.5 and fall back to 0.75 at 1.5.
    EXPECT_EQ(Evaluate(Ease::OutQuad, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::OutQuad, 1.5f), 1.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(99), 0.4f), 0.4f);  // damaged data moves evenly
}

TEST(Ease, DefaultsAreTheUsualLibraryOnes) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_EQ(kDefaultSequenceEase, Ease::Linear);
}

TEST(Ease, NamesReadBack) {
    for (Ease e : kAll) {
        Ease read = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(e), read));
        EXPECT_EQ(read, e);
    }
    // InBack is neither Linear nor a default, so a parser that stores a fallback when it fails
    // would show.
    Ease untouched = Ease::InBack;
    EXPECT_FALSE(ParseEase("InOutWobble", untouched));
    EXPECT_EQ(untouched, Ease::InBack);
}
