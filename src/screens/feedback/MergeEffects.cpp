#include "screens/feedback/MergeEffects.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "board/GameLogic.h"
#include "board/TileInfo.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/Ease.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/ui/Text.h"
#include "screens/feedback/FaceColour.h"
#include "screens/feedback/FeedbackAudio.h"
#include "screens/feedback/MotionSetting.h"

TS_REGISTER_COMPONENT(MergeEffects);

namespace {
// Above every tile, flying ones included (their layers draw at 10001 and 10002).
constexpr int kPopOrder = 10010;
constexpr int kSparkOrder = 10020;
constexpr float kBadgeInSeconds = 0.3f;

// The sparks' own little generator, seeded by the tile: the game's shared generator deals
// the levels and must not be moved by an effect.
class SparkRandom {
public:
    explicit SparkRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    float Unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }

private:
    uint32_t state_;
};

// A copy of one drawn layer of a tile; `own` is a layer on the tile's own object (its
// transform is the tile's), the others are children placed relative to the tile.
platform::SpriteRenderer* CopyLayer(platform::GameObject* into, const platform::SpriteRenderer* layer, int order,
                                    bool own = false) {
    if (!layer || !layer->sprite || !layer->gameObject().activeInHierarchy()) return nullptr;
    platform::GameObject* go = platform::GameObject::Create(layer->gameObject().name, into);
    if (!own) {
        go->transform().localPosition = layer->transform().localPosition;
        go->transform().localScale = layer->transform().localScale;
    }
    auto* copy = go->AddComponent<platform::SpriteRenderer>();
    copy->sprite = layer->sprite;
    copy->color = layer->color;
    copy->sortingOrder = order;
    return copy;
}

void SetAlpha(platform::GameObject* root, float alpha) {
    std::vector<platform::SpriteRenderer*> renderers;
    root->GetComponentsInChildren<platform::SpriteRenderer>(renderers, true);
    for (platform::SpriteRenderer* r : renderers) r->color.a = alpha;
}
}  // namespace

void MergeEffects::ApplyAuthored(const platform::AuthoredFields& f) {
    badgeName_ = f.GetString("comboBadge", badgeName_);
    labelName_ = f.GetString("comboLabel", labelName_);
}

void MergeEffects::Start() {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    badge_ = scenes.FindByName(badgeName_);
    if (platform::GameObject* go = scenes.FindByName(labelName_)) label_ = go->GetComponent<platform::Text>();
    if (badge_) badge_->SetActive(false);
    logic_ = GameLogic::Instance();
    logic_->feedback = this;
    FeedbackAudio::Instance();  // the raised chimes are made before the first merge
}

void MergeEffects::OnDestroy() {
    if (GameLogic* logic = logic_.Get(); logic && logic->feedback == this) logic->feedback = nullptr;
}

void MergeEffects::Update() {
    // The combo ends quietly: the badge goes, no sound, and the chime is back at its pitch.
    if (combo_.Expire(platform::Time::time())) {
        HideCombo();
        FeedbackAudio::Instance()->TuneMergeChime(1);
    }
}

std::string MergeEffects::ComboText(int count) { return "\u00D7" + std::to_string(count); }

void MergeEffects::OnMergeTile(const TileInfo& tile, int k) {
    if (k == 0) OnTripleStarts();
    if (MotionSetting::Reduced()) return;
    SpawnPop(tile, k);
    SpawnSparks(tile);
}

// Runs before the first of the three merge sounds, so they already ring at the new pitch.
void MergeEffects::OnTripleStarts() {
    // A combo is one level's: a quick player's first merge of the next level starts again
    // at 1 instead of carrying on the last level's count.
    if (logic_ && logic_->playerLevel != comboLevel_) {
        combo_.Reset();
        HideCombo();
        comboLevel_ = logic_->playerLevel;
    }
    const int count = combo_.OnMerge(platform::Time::time());
    FeedbackAudio::Instance()->TuneMergeChime(count);
    if (count >= 2) ShowCombo(count);
}

void MergeEffects::ShowCombo(int count) {
    if (label_) label_->SetText(ComboText(count));
    if (!badge_) return;
    badge_->SetActive(true);
    if (MotionSetting::Reduced()) {
        badge_->transform().localScale = {1, 1, 1};
        return;
    }
    // Each step bounces in again, so the count is seen to climb.
    badge_->transform().localScale = {0.4f, 0.4f, 1};
    platform::DOScale(badge_->transform(), 1.0f, kBadgeInSeconds).SetEase(platform::Ease::OutBack);
}

void MergeEffects::HideCombo() {
    if (badge_) badge_->SetActive(false);
}

void MergeEffects::SpawnPop(const TileInfo& tile, int k) {
    platform::GameObject* pop = platform::GameObject::Create("mergePop", &gameObject());
    pop->transform().SetPosition(tile.transform().position());
    const platform::Vector3 scale = tile.transform().lossyScale();
    pop->transform().localScale = scale;
    CopyLayer(pop, tile.BodyRenderer(), kPopOrder, true);
    CopyLayer(pop, tile.BgRenderer(), kPopOrder + 1);
    CopyLayer(pop, tile.FaceRenderer(), kPopOrder + 2);
    // The three go one after another, a ripple along the tray.
    const float delay = 0.05f * static_cast<float>(k);
    platform::Ref<platform::Object> owner(pop);
    platform::DOScale(pop->transform(), scale * kPopScale, kPopSeconds).SetEase(platform::Ease::OutQuad).SetDelay(delay);
    platform::DOFloat(1, 0, kPopSeconds, [pop](float a) { SetAlpha(pop, a); }, owner)
        .SetEase(platform::Ease::InQuad)
        .SetDelay(delay)
        .OnComplete([pop] { platform::GameObject::Destroy(pop); });
}

platform::Color MergeEffects::MainColourOf(const TileInfo& tile) {
    const std::string& name = PictureName(tile.tileSprite);
    if (auto it = colours_.find(name); it != colours_.end()) return it->second;
    const platform::Color colour = tile.tileSprite ? FaceColour::MainColour(tile.tileSprite->image) : FaceColour::kFallback;
    colours_[name] = colour;
    return colour;
}

void MergeEffects::SpawnSparks(const TileInfo& tile) {
    platform::SpriteStore& pictures = platform::Engine::Current().sprites();
    const platform::Sprite* big = pictures.Get(kSparkPicture);
    const platform::Sprite* small = pictures.Get(kSmallSparkPicture);
    if (!big || !small) return;
    platform::GameObject* burst = platform::GameObject::Create("mergeSparks", &gameObject());
    burst->transform().SetPosition(tile.transform().position());
    const platform::Color colour = MainColourOf(tile);
    struct Spark {
        platform::Transform* transform;
        platform::SpriteRenderer* renderer;
        platform::Vector3 heading;  // world units travelled by the end
    };
    auto sparks = std::make_shared<std::vector<Spark>>();
    SparkRandom random(static_cast<uint32_t>(tile.tileID));
    for (int i = 0; i < kSparksPerTile; ++i) {
        platform::GameObject* go = platform::GameObject::Create("spark", burst);
        auto* r = go->AddComponent<platform::SpriteRenderer>();
        r->sprite = i % 3 == 0 ? big : small;
        r->sortingOrder = kSparkOrder;
        // Lighter and darker shades of the one colour, so the burst has depth.
        // Some sparks lighter toward white, so a dark face still sparkles.
        const float light = 0.15f + 0.35f * random.Unit();
        r->color = {colour.r + (1 - colour.r) * light, colour.g + (1 - colour.g) * light, colour.b + (1 - colour.b) * light, 1};
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.6f * random.Unit()) / kSparksPerTile;
        const float reach = 0.7f + 0.6f * random.Unit();
        sparks->push_back({&go->transform(), r, {std::cos(angle) * reach, std::sin(angle) * reach + 0.3f, 0}});
    }
    // One tween drives the whole burst: out along each heading, falling a little, fading;
    // sparks keep their size.
    platform::Ref<platform::Object> owner(burst);
    platform::DOFloat(0, 1, kSparkSeconds,
                      [sparks](float t) {
                          const float out = platform::Evaluate(platform::Ease::OutCubic, t);
                          for (const Spark& s : *sparks) {
                              s.transform->localPosition = s.heading * out + platform::Vector3{0, -0.6f * t * t, 0};
                              s.renderer->color.a = 1 - t * t;
                          }
                      },
                      owner)
        .SetEase(platform::Ease::Linear)
        .OnComplete([burst] { platform::GameObject::Destroy(burst); });
}
