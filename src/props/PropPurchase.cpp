// Buying props with coins, and the resurrect a lost level can pay for: a hint, thirty more
// seconds and the countdown running again.
#include <optional>

#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Log.h"
#include "props/PropPrice.h"

namespace {
constexpr int32_t kResurrectPrice = 50;
constexpr float kResurrectSeconds = 30;
}  // namespace

bool GameLogic::PurchaseProps(PropsType props) {
    const std::optional<int32_t> price = PropPrice(props);
    // A value outside the three props (a bad shop entry) is no purchase: reporting it as
    // paid would let the caller hand out a prop for nothing.
    if (!price) {
        platform::Log::Error("purchase refused: " + std::to_string(static_cast<int>(props)) + " is not a prop");
        return false;
    }
    if (AppConst::TotalCurrencyCount < *price) return false;
    AppConst::TotalCurrencyCount -= *price;
    return true;
}

bool GameLogic::Resurrect() {
    if (AppConst::TotalCurrencyCount < kResurrectPrice) {
        platform::Log::Info("resurrect refused: " + std::to_string(AppConst::TotalCurrencyCount) + " coins, " +
                            std::to_string(kResurrectPrice) + " needed");
        return false;
    }
    // A revive must be able to act: with the board cleared there is nothing left to play
    // (the level was cleared too slowly), and a full box the hint cannot complete would be
    // lost again at once. Either way it takes no coins.
    if (tileList.empty()) {
        platform::Log::Info("resurrect refused: the board is empty");
        return false;
    }
    const bool boxFull = static_cast<int32_t>(waitingToMergeTileList.size()) >= tileBoxTotalPos;
    if (!Hint() && boxFull) {
        platform::Log::Info("resurrect refused: the hint finds nothing to free the full box");
        return false;
    }
    AppConst::TotalCurrencyCount -= kResurrectPrice;
    if (!gameView) return true;
    // The loss set the stars to 0; play goes on with the stars the HUD shows.
    gameStar = gameView->ShownStars();
    gameView->OnLevelTimeAdded(kResurrectSeconds);
    gameView->OnCountDownResumed();
    return true;
}
