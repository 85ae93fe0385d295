#include "autoplay/PlayerStrategy.h"

#include <map>
#include <optional>
#include <string>

namespace {

// The face counts in the box after pending merges: a triple already in the box is as good
// as gone, it only waits for its last tile to land.
std::map<std::string, int32_t> SettledBox(const Sight& sight) {
    std::map<std::string, int32_t> counts;
    for (const std::string& face : sight.box) ++counts[face];
    for (auto& [face, n] : counts) n %= 3;
    return counts;
}

std::map<std::string, int32_t> VisibleCounts(const Sight& sight) {
    std::map<std::string, int32_t> counts;
    for (const SeenTile& t : sight.board)
        if (!t.avoid) ++counts[t.face];
    return counts;
}

// How good a tile is (lower is better) and how many free slots it needs before the tap so
// the box keeps its margin. A face one short of a triple needs one slot; one the player
// sees the rest of needs room for the tiles still to come.
struct Tier {
    int32_t rank;
    int32_t slotsNeeded;
};

Tier TierOf(int32_t inBox, int32_t visible) {
    if (inBox == 2) return {0, 1};
    if (inBox == 1 && visible >= 2) return {1, 2};
    if (inBox == 0 && visible >= 3) return {2, 3};
    if (inBox == 1) return {3, 3};
    if (visible >= 2) return {4, 3};
    return {5, 3};
}

// The order among tiles of one tier: the tile drawn highest first, or with a tie-break
// value a fixed shuffle of the draw orders (a splitmix step, so nearby orders scatter).
uint64_t TieKey(int32_t drawOrder, uint64_t tieBreak) {
    if (tieBreak == 0) return static_cast<uint64_t>(static_cast<uint32_t>(drawOrder));
    uint64_t z = static_cast<uint64_t>(static_cast<uint32_t>(drawOrder)) + tieBreak + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The best tile of the board; with `withMargin` only taps that keep the box's margin count.
std::optional<int32_t> BestTile(const Sight& sight, bool withMargin) {
    const auto box = SettledBox(sight);
    const auto visible = VisibleCounts(sight);
    const int32_t free = PlayerStrategy::FreeSlots(sight);
    std::optional<int32_t> best;
    Tier bestTier{99, 0};
    for (size_t i = 0; i < sight.board.size(); ++i) {
        const SeenTile& t = sight.board[i];
        if (t.avoid) continue;
        const auto inBox = box.find(t.face);
        const Tier tier = TierOf(inBox == box.end() ? 0 : inBox->second, visible.at(t.face));
        if (withMargin && free < tier.slotsNeeded) continue;
        const bool better = !best || tier.rank < bestTier.rank ||
                            (tier.rank == bestTier.rank &&
                             TieKey(t.drawOrder, sight.tieBreak) >
                                 TieKey(sight.board[static_cast<size_t>(*best)].drawOrder, sight.tieBreak));
        if (better) {
            best = static_cast<int32_t>(i);
            bestTier = tier;
        }
    }
    return best;
}

bool AnyPairInReach(const Sight& sight) {
    const auto box = SettledBox(sight);
    for (const auto& [face, n] : VisibleCounts(sight)) {
        const auto inBox = box.find(face);
        if (n + (inBox == box.end() ? 0 : inBox->second) >= 2) return true;
    }
    return false;
}

PlayerMove Pick(int32_t tile) { return {PlayerMove::Kind::Pick, tile}; }
PlayerMove Use(PlayerMove::Kind kind) { return {kind, -1}; }

}  // namespace

int32_t PlayerStrategy::FreeSlots(const Sight& sight) {
    int32_t held = 0;
    for (const auto& [face, n] : SettledBox(sight)) held += n;
    return sight.boxSlots - held;
}

PlayerMove PlayerStrategy::Decide(const Sight& sight) {
    const bool pointed = sight.pointedTile >= 0 && static_cast<size_t>(sight.pointedTile) < sight.board.size();
    if (pointed && !sight.board[static_cast<size_t>(sight.pointedTile)].avoid) return Pick(sight.pointedTile);
    if (auto tile = BestTile(sight, true)) return Pick(*tile);
    // Nothing safe. A box still moving may free room by itself in a moment.
    if (sight.boxSettling) return Use(PlayerMove::Kind::Wait);
    if (!AnyPairInReach(sight) && sight.refreshCount > 0) return Use(PlayerMove::Kind::Refresh);
    if (sight.hintCount > 0) return Use(PlayerMove::Kind::Hint);
    if (sight.canUndo && sight.backstepCount > 0) return Use(PlayerMove::Kind::Backstep);
    if (sight.refreshCount > 0) return Use(PlayerMove::Kind::Refresh);
    if (auto tile = BestTile(sight, false)) return Pick(*tile);
    return Use(PlayerMove::Kind::Wait);
}

PlayerStrategy::AfterLoss PlayerStrategy::ChooseAfterLoss(int32_t coins, int32_t resurrectsThisAttempt) {
    if (coins >= kResurrectPrice && resurrectsThisAttempt < kMaxResurrectsPerAttempt) return AfterLoss::Resurrect;
    return AfterLoss::Restart;
}
