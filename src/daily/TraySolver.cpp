#include "daily/TraySolver.h"

#include <algorithm>
#include <unordered_set>

namespace daily {
namespace {

// A 128-bit fingerprint of the taken set stands for the set in the memo: a collision can
// only prune a branch (a false "unsolvable" state), never invent a solution, and the order
// found is replayed by the rules before it is reported.
struct Fingerprint {
    uint64_t a = 0, b = 0;
    bool operator==(const Fingerprint&) const = default;
};
struct FingerprintHash {
    std::size_t operator()(const Fingerprint& f) const { return f.a ^ (f.b * 0x9E3779B97F4A7C15ull); }
};

uint64_t Mix(uint64_t x) {
    x ^= x >> 33; x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33; x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

class Search {
public:
    Search(const std::vector<SolverTile>& tiles, int traySlots, std::size_t maxStates)
        : tiles_(tiles), slots_(traySlots), maxStates_(maxStates), taken_(tiles.size(), false),
          blockers_(tiles.size(), 0), covers_(tiles.size()) {
        int faces = 0;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            faces = std::max(faces, tiles[i].face + 1);
            blockers_[i] = static_cast<int>(tiles[i].coveredBy.size());
            for (int above : tiles[i].coveredBy) covers_[above].push_back(static_cast<int>(i));
        }
        inTray_.assign(faces, 0);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            keyA_.push_back(Mix(i * 2 + 1));
            keyB_.push_back(Mix(i * 2 + 2 + 0x5bd1e995ull));
        }
    }

    SolveResult Run() {
        if (Dfs()) return SolveResult::Solved;
        return gaveUp_ ? SolveResult::Unknown : SolveResult::Unsolvable;
    }
    std::vector<int>& order() { return order_; }
    std::size_t states() const { return states_; }

private:
    bool Dfs() {
        if (order_.size() == tiles_.size()) return true;
        if (!failed_.insert(print_).second) return false;
        if (++states_ > maxStates_) { gaveUp_ = true; return false; }
        for (int tile : Moves()) {
            if (!Take(tile)) { Untake(tile); continue; }
            if (Dfs()) return true;
            Untake(tile);
            if (gaveUp_) return false;
        }
        return false;
    }

    // Free tiles, best first: one that finishes a triple, then one that makes a pair, then
    // the rest; among equals, the tile that frees the most tiles beneath it.
    std::vector<int> Moves() const {
        std::vector<int> free;
        for (std::size_t i = 0; i < tiles_.size(); ++i)
            if (!taken_[i] && blockers_[i] == 0) free.push_back(static_cast<int>(i));
        auto frees = [&](int t) {
            int n = 0;
            for (int below : covers_[t]) n += blockers_[below] == 1;
            return n;
        };
        std::stable_sort(free.begin(), free.end(), [&](int x, int y) {
            int cx = inTray_[tiles_[x].face], cy = inTray_[tiles_[y].face];
            if (cx != cy) return cx > cy;
            return frees(x) > frees(y);
        });
        return free;
    }

    // False when taking the tile fills the tray; the caller undoes it either way.
    bool Take(int t) {
        taken_[t] = true;
        order_.push_back(t);
        print_.a ^= keyA_[t];
        print_.b ^= keyB_[t];
        for (int below : covers_[t]) --blockers_[below];
        int& n = inTray_[tiles_[t].face];
        n = (n + 1) % 3;
        trayCount_ += n == 0 ? -2 : 1;
        return trayCount_ < slots_;
    }
    void Untake(int t) {
        int& n = inTray_[tiles_[t].face];
        trayCount_ += n == 0 ? 2 : -1;
        n = (n + 2) % 3;
        for (int below : covers_[t]) ++blockers_[below];
        print_.a ^= keyA_[t];
        print_.b ^= keyB_[t];
        order_.pop_back();
        taken_[t] = false;
    }

    const std::vector<SolverTile>& tiles_;
    int slots_;
    std::size_t maxStates_;
    std::vector<bool> taken_;
    std::vector<int> blockers_;              // tiles still covering each tile
    std::vector<std::vector<int>> covers_;   // the tiles each tile covers
    std::vector<int> inTray_;                // per face, its tiles in the tray (0..2)
    int trayCount_ = 0;
    std::vector<uint64_t> keyA_, keyB_;
    Fingerprint print_;
    std::unordered_set<Fingerprint, FingerprintHash> failed_;
    std::vector<int> order_;
    std::size_t states_ = 0;
    bool gaveUp_ = false;
};

bool WellFormed(const std::vector<SolverTile>& tiles) {
    for (const SolverTile& t : tiles) {
        if (t.face < 0) return false;
        for (int above : t.coveredBy)
            if (above < 0 || above >= static_cast<int>(tiles.size())) return false;
    }
    return true;
}

}  // namespace

SolveOutcome SolveBoard(const std::vector<SolverTile>& tiles, int traySlots, std::size_t maxStates) {
    SolveOutcome out;
    if (!WellFormed(tiles) || traySlots < 1) {
        out.result = SolveResult::Unsolvable;
        return out;
    }
    Search search(tiles, traySlots, maxStates);
    out.result = search.Run();
    out.statesSearched = search.states();
    if (out.result == SolveResult::Solved) {
        out.order = std::move(search.order());
        if (!IsClearingOrder(tiles, traySlots, out.order)) {  // never report a false proof
            out.result = SolveResult::Unknown;
            out.order.clear();
        }
    }
    return out;
}

bool IsClearingOrder(const std::vector<SolverTile>& tiles, int traySlots, const std::vector<int>& order) {
    if (!WellFormed(tiles) || order.size() != tiles.size()) return false;
    std::vector<bool> taken(tiles.size(), false);
    std::vector<int> inTray;
    int trayCount = 0;
    for (int t : order) {
        if (t < 0 || t >= static_cast<int>(tiles.size()) || taken[t]) return false;
        for (int above : tiles[t].coveredBy)
            if (!taken[above]) return false;
        taken[t] = true;
        int face = tiles[t].face;
        if (face >= static_cast<int>(inTray.size())) inTray.resize(face + 1, 0);
        inTray[face] = (inTray[face] + 1) % 3;
        trayCount += inTray[face] == 0 ? -2 : 1;
        if (trayCount >= traySlots) return false;
    }
    return true;
}

}  // namespace daily
