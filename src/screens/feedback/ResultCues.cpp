#include "screens/feedback/ResultCues.h"

#include "board/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/ui/UIImage.h"
#include "platform/pictures/Sprite.h"
#include "screens/feedback/FeedbackAudio.h"
#include "screens/feedback/MotionSetting.h"

TS_REGISTER_COMPONENT(ResultCues);

namespace {
constexpr const char* kFilledStar = "star_filled";
// Where a star starts its flight, above its place (design pixels).
constexpr float kFlyFromAbove = 160;

// Each star waits hidden, then flies down into its place while swelling from nothing;
// its chime rings as it lands. Still (reduced motion), the stars are all there at once and
// only the chimes come one by one.
platform::Routine FlyIn(std::vector<platform::GameObject*> stars, std::vector<platform::Vector3> places, bool still) {
    for (platform::GameObject* s : stars) s->transform().localScale = still ? platform::Vector3{1, 1, 1} : platform::Vector3{0, 0, 1};
    co_await platform::WaitForSeconds(ResultCues::kFirstStarSeconds);
    const float landing = still ? 0.0f : ResultCues::kStarFlySeconds * 0.8f;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!still) {
            platform::Transform& t = stars[i]->transform();
            t.localPosition = places[i] + platform::Vector3{0, kFlyFromAbove, 0};
            platform::DOLocalMove(t, places[i], ResultCues::kStarFlySeconds).SetEase(platform::Ease::OutCubic);
            platform::DOScale(t, 1.0f, ResultCues::kStarFlySeconds).SetEase(platform::Ease::OutBack);
        }
        if (landing > 0) co_await platform::WaitForSeconds(landing);
        FeedbackAudio::Instance()->PlayStar(static_cast<int>(i));
        co_await platform::WaitForSeconds(ResultCues::kStarStepSeconds - landing);
    }
}
}  // namespace

std::vector<platform::GameObject*> ResultCues::EarnedStars() const {
    std::vector<platform::GameObject*> out;
    platform::GameObject* list = gameObject().FindDeep("starList");
    if (!list) return out;
    for (const auto& row : list->children()) {
        if (!row->activeSelf()) continue;
        for (const auto& star : row->children()) {
            const auto* image = star->GetComponent<platform::UIImage>();
            if (image && image->sprite && image->sprite->name == kFilledStar) out.push_back(star.get());
        }
    }
    return out;
}

void ResultCues::Awake() {
    if (platform::GameObject* list = gameObject().FindDeep("starList"))
        for (const auto& row : list->children())
            for (const auto& star : row->children()) places_[star.get()] = star->transform().localPosition;
}

void ResultCues::OnEnable() {
    if (GameLogic::Instance()->gameStar <= 0) {
        FeedbackAudio::Instance()->PlayLoss();
        return;
    }
    FeedbackAudio::Instance()->PlayWin();
    std::vector<platform::GameObject*> stars = EarnedStars();
    std::vector<platform::Vector3> places;
    for (platform::GameObject* s : stars) places.push_back(places_[s]);
    platform::StartCoroutine(*this, FlyIn(std::move(stars), std::move(places), MotionSetting::Reduced()));
}

// A window closed before its stars have all landed leaves them in place for next time.
void ResultCues::OnDisable() {
    platform::StopAllCoroutines(*this);
    for (auto& [star, place] : places_) {
        star->transform().localScale = {1, 1, 1};
        star->transform().localPosition = place;
    }
}
