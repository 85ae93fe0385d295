#pragma once
// The board's one way out to the rest of the game: everything the rules (board, props,
// tutorial, level restore) tell beyond their own state goes through this listener, so
// board/, props/ and persistence/ never know a screen. screens/ implements it: the game
// screen registers itself as the controller's `gameView` (countdown, stars, tutorial
// pointers, the tile and merge sounds through the sound player), the merge effects as its
// `feedback`; each clears its slot when it goes. Calls come on the frame thread at the
// moment the rule acts, in the rule's own order, and every one has an empty default, so a
// listener takes up only what it shows. With no listener the rules play on unchanged.
#include <cstdint>

#include "platform/core/Math.h"

class TileInfo;

// The sounds a rule makes due; the listener decides what (and whether) to play.
enum class BoardSound {
    TileClick,  // a tile was taken from the board
    Merge,      // one tile of a triple went
};

class BoardFeedback {
public:
    virtual ~BoardFeedback() = default;

    // --- the play loop -------------------------------------------------------------
    virtual void OnSoundDue(BoardSound /*sound*/) {}
    // `tile` is one of a merging triple, about to be destroyed; `k` is 0, 1, 2 in the order
    // the three go. Its object and pictures are still whole here, and gone right after.
    virtual void OnMergeTile(const TileInfo& /*tile*/, int /*k*/) {}
    // The board is empty: the level is won. Said for each tile of a triple that goes while
    // the board is empty (three times for the last triple), before the result window is
    // asked for.
    virtual void OnLevelWon() {}
    // The box is full: the level is lost (the result window has been asked for). Said by
    // each landing tile's merge check that finds the box full.
    virtual void OnLevelLost() {}

    // --- the countdown ---------------------------------------------------------------
    // A fresh countdown for the level in play (a new level, a restart). The game screen
    // also sets the controller's stars to those it shows, as a new countdown starts.
    virtual void CalculateLevelTime() {}
    // The stored countdown goes on (a resumed level), stars as with a fresh one.
    virtual void RecoverLevelTime() {}
    // Seconds added to the time left (a merge, a paid resurrect).
    virtual void OnLevelTimeAdded(float /*seconds*/) {}
    // The countdown runs again after a loss stopped it (a paid resurrect).
    virtual void OnCountDownResumed() {}
    // The stars shown for the time left now; none shown reads as 0.
    virtual int32_t ShownStars() const { return 0; }

    // --- the tutorial's pointers -------------------------------------------------------
    // Point from a lesson tile to the box's first slot; `index` is the lesson tile's place.
    virtual void MoveFingerArround(platform::Vector3 /*startPos*/, platform::Vector3 /*endPos*/, int32_t /*index*/) {}
    virtual void SetFingerStatus(bool /*status*/) {}
    // The lessons of levels 2, 3 and 4: point at the hint, backstep or refresh button.
    virtual void GuideHint() {}
    virtual void GuideBackstep() {}
    virtual void GuideRefresh() {}
};
