#pragma once
// What the play loop tells the screens beyond its rules, so that effects can hang on it
// without the board knowing a screen: screens/ implements it, the game controller holds at
// most one and calls it on the frame thread. A listener changes no rule state.
class TileInfo;

class BoardFeedback {
public:
    virtual ~BoardFeedback() = default;
    // `tile` is one of a merging triple, about to be destroyed; `k` is 0, 1, 2 in the order
    // the three go. Its object and pictures are still whole here, and gone right after.
    virtual void OnMergeTile(const TileInfo& tile, int k) = 0;
};
