#include "screens/feedback/StartLabel.h"

#include <algorithm>

#include "persistence/AppConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

TS_REGISTER_COMPONENT(StartLabel);

std::string StartLabel::TextFor(int level) { return "START \u00B7 LEVEL " + std::to_string(std::max(1, level)); }

void StartLabel::Awake() { text_ = GetComponent<platform::Text>(); }

// Every frame while the home page shows, like the game screen's level label: a level won
// or replayed elsewhere shows here at once. The text is only set when it changes.
void StartLabel::Update() {
    if (!text_) return;
    const std::string wanted = TextFor(AppConst::PlayerCompleteLevel);
    if (text_->text != wanted) text_->SetText(wanted);
}
