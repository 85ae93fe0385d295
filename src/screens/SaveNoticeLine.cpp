#include "screens/SaveNoticeLine.h"

#include "persistence/SaveNotice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

TS_REGISTER_COMPONENT(SaveNoticeLine);

void SaveNoticeLine::Awake() {
    text_ = GetComponent<platform::Text>();
    if (text_) text_->SetText("");
}

void SaveNoticeLine::Update() {
    if (!text_) return;
    if (shownFor_ >= 0) {
        shownFor_ += platform::Time::unscaledDeltaTime();
        if (shownFor_ < kShownSeconds) return;
        text_->SetText("");
        shownFor_ = -1;
    }
    // Only runs while the home page is up, so the line is taken when it can be read.
    if (std::optional<std::string> line = SaveNotice::Take()) {
        text_->SetText(*line);
        shownFor_ = 0;
    }
}
