// The bar: a clamped value whose normalised part drives the "Fill" child.
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include "platform/ui/UIImage.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// The value can be set by call or by a press on the bar, and both must end up in the same clamped
// number.
class UiSlider : public tilestack_test::UiFixture {
protected:
    // Makes a 400 wide bar with the range 0 to 10, so one unit of value is 40 pixels. The flag
    // picks how the fill shows it: through fillAmount with an image, through its width without
    // one.
    Slider* MakeSlider(bool fillHasImage) {
        GameObject* bar = Box("bar", canvas, {0, 0}, {400, 40});
        bar->AddComponent<UIImage>();
        fill = Box("Fill", bar, {0, 0}, {400, 40});
        if (fillHasImage) fill->AddComponent<UIImage>();
        Slider* s = bar->AddComponent<Slider>();
        s->maxValue = 10;
        return s;
    }
    GameObject* fill = nullptr;
};

}  // namespace

TEST_F(UiSlider, ValueIsClampedAndTheFillFollows) {
    Slider* s = MakeSlider(true);
    struct Case {
        float set, value, fill;
    };
    for (const Case& c : {Case{2.5f, 2.5f, 0.25f}, Case{20, 10, 1}, Case{-3, 0, 0}, Case{7, 7, 0.7f}}) {
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(fill->GetComponent<UIImage>()->fillAmount, c.fill) << c.set;
    }
    // The field is written directly, so the clamp from 7 to 5 is checked after a frame has run.
    s->maxValue = 5;
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 5) << "a narrower range clamps the value";
    EXPECT_FLOAT_EQ(fill->GetComponent<UIImage>()->fillAmount, 1);
}

TEST_F(UiSlider, FillWithoutAnImageChangesWidth) {
    Slider* s = MakeSlider(false);
    s->SetValue(2.5f);
    EXPECT_FLOAT_EQ(fill->transform().size.x, 100);
    s->SetValue(10);
    EXPECT_FLOAT_EQ(fill->transform().size.x, 400);
}

TEST_F(UiSlider, PressSetsTheValueOnlyWhileInteractable) {
    Slider* s = MakeSlider(true);
    int changes = 0;
    s->onValueChanged.AddListener([&](float) { ++changes; });
    s->interactable = false;
    Tap({100, 0});
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->interactable = true;
    // The bar spans -200 to 200, so x = 100 gives (100 + 200) / 400 * 10 = 7.5.
    Tap({100, 0});  // three quarters along the bar
    EXPECT_FLOAT_EQ(s->value(), 7.5f);
    EXPECT_EQ(changes, 1);
}
