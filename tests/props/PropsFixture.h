#pragma once
// The game scene with the tutorial finished, so props act on their own, plus helpers for
// hand-made boards: taking tiles as a tap does and reading faces.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "screens/GameScreenFixture.h"

class PropsFixture : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        AppConst::IsGuide = 1;
    }
    // What a tap on each tile does, in order, without waiting for the flights.
    void Take(std::initializer_list<TileInfo*> tiles) {
        for (TileInfo* t : tiles) logic->TakeTile(t);
    }
    bool OnBoard(const TileInfo* t) const {
        return std::find(logic->tileList.begin(), logic->tileList.end(), t) != logic->tileList.end();
    }
    bool InBox(const TileInfo* t) const {
        const auto& box = logic->waitingToMergeTileList;
        return std::find(box.begin(), box.end(), t) != box.end();
    }
    static std::map<std::string, int> FaceCounts(const std::vector<TileInfo*>& tiles) {
        std::map<std::string, int> counts;
        for (const TileInfo* t : tiles) ++counts[PictureName(t->tileSprite)];
        return counts;
    }
};
