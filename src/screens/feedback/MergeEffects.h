#pragma once
// What a merge looks like: each of the three tiles pops (a quick swell and fade of a copy,
// the tile itself is already gone) with a burst of sparks in its face's main colour, and
// merges in quick succession count up a combo shown beside the tray, each step ringing the
// merge chime higher. With reduced motion the tiles vanish at once and nothing flies.
#include <cstdint>
#include <map>
#include <string>

#include "board/BoardFeedback.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "screens/feedback/ComboCounter.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class GameLogic;

class MergeEffects : public platform::Component, public BoardFeedback {
    TS_COMPONENT(MergeEffects)
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kPopScale = 1.35f;
    static constexpr float kSparkSeconds = 0.6f;
    static constexpr int kSparksPerTile = 10;
    // Two sizes of spark, each drawn at its own size: a software renderer pays twice for a
    // picture drawn scaled, and a burst has dozens.
    static constexpr const char* kSparkPicture = "spark";
    static constexpr const char* kSmallSparkPicture = "spark_small";

    // Authored: "comboBadge" (the object shown beside the tray), "comboLabel" (its text).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnMergeTile(const TileInfo& tile, int k) override;

    const ComboCounter& combo() const { return combo_; }
    // The combo's text as the badge shows it ("×2").
    static std::string ComboText(int count);

private:
    void OnTripleStarts();
    void ShowCombo(int count);
    void HideCombo();
    void SpawnPop(const TileInfo& tile, int k);
    void SpawnSparks(const TileInfo& tile);
    platform::Color MainColourOf(const TileInfo& tile);

    ComboCounter combo_;
    int32_t comboLevel_ = 0;  // the level the combo counts in
    platform::Ref<GameLogic> logic_;
    platform::GameObject* badge_ = nullptr;
    platform::Text* label_ = nullptr;
    std::string badgeName_ = "comboBadge";
    std::string labelName_ = "comboLabel";
    std::map<std::string, platform::Color> colours_;
};
