#pragma once
// A listener of the board's outward calls for tests: each call is written down as its name
// with the box and board counts at that moment ("click 0/3"), and a "!" once the result
// window shows, so a test sees when a call came against the rules' own steps.
#include <string>
#include <vector>

#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "framework/BaseWindow.h"

class RecordingFeedback : public BoardFeedback {
public:
    explicit RecordingFeedback(const GameLogic& logic) : logic_(logic) {}
    mutable std::vector<std::string> calls;  // a question is written down too
    int32_t stars = 2;

    // How many calls of that name came ("click", "chime", "won", ...).
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& c : calls) n += c.rfind(name + " ", 0) == 0;
        return n;
    }

    void OnSoundDue(BoardSound sound) override {
        Note(sound == BoardSound::TileClick ? "click" : "chime");
    }
    void OnMergeTile(const TileInfo&, int k) override { Note("merge" + std::to_string(k)); }
    void OnLevelWon() override { Note("won"); }
    void OnLevelLost() override { Note("lost"); }
    void CalculateLevelTime() override { Note("fresh time"); }
    void RecoverLevelTime() override { Note("resumed time"); }
    void OnLevelTimeAdded(float seconds) override { Note("+" + std::to_string(static_cast<int>(seconds)) + "s"); }
    void OnCountDownResumed() override { Note("counting"); }
    int32_t ShownStars() const override {
        Note("stars?");
        return stars;
    }
    void MoveFingerArround(platform::Vector3, platform::Vector3, int32_t index) override {
        Note("finger" + std::to_string(index));
    }
    void SetFingerStatus(bool status) override { Note(status ? "finger shown" : "finger hidden"); }
    void GuideHint() override { Note("hint lesson"); }
    void GuideBackstep() override { Note("backstep lesson"); }
    void GuideRefresh() override { Note("refresh lesson"); }

private:
    // "name box/board[!]": tiles in the box and on the board, "!" once the result window shows.
    void Note(const std::string& name) const {
        platform::GameObject* settle = BaseWindow::Instance()->FindWindow("SettleGameView");
        calls.push_back(name + " " + std::to_string(logic_.waitingToMergeTileList.size()) + "/" +
                        std::to_string(logic_.tileList.size()) + (settle && settle->activeSelf() ? "!" : ""));
    }
    const GameLogic& logic_;
};
