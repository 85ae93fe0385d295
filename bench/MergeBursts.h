#pragma once
// Merge effects started by hand for the benchmarks: the pops and spark bursts of a triple
// over three board tiles, which stay (the effects copy them; the rules are not involved).
#include <algorithm>

#include "board/GameLogic.h"
#include "platform/core/Scene.h"
#include "screens/feedback/MergeEffects.h"

namespace bench {

// Starts the effects of one triple; false when the scene has no merge effects.
inline bool BurstTriple(GameLogic& logic, size_t first) {
    auto* effects = platform::SceneManager::Current().FindObjectOfType<MergeEffects>();
    if (!effects || logic.tileList.size() < 3) return false;
    for (int k = 0; k < 3; ++k) effects->OnMergeTile(*logic.tileList[(first + static_cast<size_t>(k)) % logic.tileList.size()], k);
    return true;
}

}  // namespace bench
