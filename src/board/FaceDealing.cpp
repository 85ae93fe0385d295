// Face dealing by play-out: tiles are taken in simulation, one uncovered tile at a time in
// random order, and faces are handed out three equal ones in a row along that order. A
// level dealt this way can always be cleared: taking the tiles in that order merges every
// third tile and never holds more than three in the box.
#include <algorithm>
#include <string>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Log.h"
#include "platform/pictures/SpriteRenderer.h"

// Levels share a group in blocks of 60: level 60 gives 59 / 60 = 0 and level 61 gives 1. With no
// groups at all the unclamped index comes back, so a caller must still check it against the list,
// as RandomTileSpriteList does.
int32_t GameLogic::FaceGroupIndex(int32_t level) const {
    const int32_t groups = static_cast<int32_t>(tileSpriteConfig.tileSpriteGroups.size());
    const int32_t g = (level - 1) / 60;
    // Levels grow without bound but the groups end; later levels keep the last group
    // rather than standing on the board without faces.
    if (groups > 0 && g >= groups) return groups - 1;
    return g;
}

// The play-out eats up the cover lists and flags, so this copy has to be taken before
// InitTileImage runs. Both copies are appended to, never cleared here: entries left from an
// earlier board would make the size check in RecoverTotalTilePlaceInfo fail.
void GameLogic::SaveTotalTilePlaceInfo() {
    for (TileInfo* t : tileList) {
        tilePlaceInfoList.push_back(t->isUperFloorPlacedTile);
        t->tempUperFloorTileList.insert(t->tempUperFloorTileList.end(), t->uperFloorTileList.begin(),
                                        t->uperFloorTileList.end());
    }
}

void GameLogic::RandomTileSpriteList(int32_t curLevel) {
    // Level 1 gives 0 / 8 + 3 = 3 faces, level 9 gives 4, and level 60 gives 59 / 8 + 3 = 10;
    // level 61 starts again at 3.
    const int32_t K = ((curLevel - 1) % 60) / 8 + 3;
    platform::Log::Info("需要取的图片种数:" + std::to_string(K));
    const int32_t g = FaceGroupIndex(curLevel);
    std::vector<std::string> picked;
    if (g >= 0 && g < static_cast<int32_t>(tileSpriteConfig.tileSpriteGroups.size())) {
        if (auto pick = AppConst::GetRandom(tileSpriteConfig.tileSpriteGroups[g].tileSprite, K)) picked = *pick;
    }
    if (picked.empty()) {
        platform::Log::Error("Pick tile sprite failed!");
        return;
    }
    // T counts triples, not tiles, and ends as what is left for the last face. With 96 tiles and K
    // = 5, T is 32 and per is 6: four faces get 6 triples each and the last gets 8.
    int32_t T = static_cast<int32_t>(tileList.size()) / 3;
    const int32_t per = T / K;
    std::vector<std::string> triples;
    for (int32_t k = 0; k + 1 < K; ++k) {
        for (int32_t n = 0; n < per; ++n) triples.push_back(picked[k]);
        T -= per;
    }
    for (int32_t n = 0; n < T; ++n) triples.push_back(picked[K - 1]);
    auto order = AppConst::GetRandom(triples, static_cast<int>(triples.size()));
    for (const std::string& name : *order) {
        Picture picture = PictureByName(name);
        // Each triple becomes three neighbouring entries, so entries 0 to 2 share a face, then 3
        // to 5, and so on. InitTileImage hands them out by index, which is what makes every third
        // tile taken complete a merge.
        for (int c = 0; c < 3; ++c) tileSpriteList.push_back(picture);
    }
}

// With null this only collects the tiles that are uncovered now. The isAddToTileWithNoUperList
// flag stays set after a tile leaves the work list, so a tile already dealt is not queued again
// though it remains in tileList.
void GameLogic::UpdateTileWithNoUperList(TileInfo* removed) {
    const bool haveRemoved = removed && removed->IsAlive();
    for (TileInfo* t : tileList) {
        if (haveRemoved) {
            auto& covers = t->uperFloorTileList;
            for (size_t k = 0; k < covers.size();) {
                if (covers[k] == removed->tileID) {
                    // k stays put after an erase, because the next entry has moved into its place.
                    covers.erase(covers.begin() + static_cast<long>(k));
                    if (covers.empty()) t->isUperFloorPlacedTile = false;
                } else {
                    ++k;
                }
            }
        }
        if (!t->isUperFloorPlacedTile && !t->isAddToTileWithNoUperList) {
            t->isAddToTileWithNoUperList = true;
            tileWithNoUperList.push_back(t);
        }
    }
}

// Turns the cover lists round: if tile 5 is covered by 8 and 9, then 5 goes into covered[8] and
// covered[9]. On false the lists may be half filled and must not be used.
bool GameLogic::CoveredTilesByCoverer(std::vector<std::vector<int32_t>>& covered) const {
    const auto n = static_cast<int32_t>(tileList.size());
    for (auto& list : covered) list.clear();
    if (static_cast<int32_t>(covered.size()) < n) covered.resize(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const TileInfo* t = tileList[static_cast<size_t>(k)];
        if (!t || t->tileID != k || !t->IsAlive()) return false;
        for (int32_t coverer : t->uperFloorTileList) {
            if (coverer < 0 || coverer >= n) return false;
            covered[static_cast<size_t>(coverer)].push_back(k);
        }
    }
    return true;
}

void GameLogic::UncoverAfterPlayOutStep(const TileInfo& removed) {
    // The same as UpdateTileWithNoUperList(removed) once every uncovered tile is in the
    // work list: only the tiles the removed one covered can change, and those it leaves
    // uncovered join the work list in board order.
    uncovered_.clear();
    for (int32_t k : coveredBy_[static_cast<size_t>(removed.tileID)]) {
        TileInfo* t = tileList[static_cast<size_t>(k)];
        auto& covers = t->uperFloorTileList;
        const auto before = covers.size();
        std::erase(covers, removed.tileID);
        if (covers.size() != before && covers.empty()) t->isUperFloorPlacedTile = false;
        if (!t->isUperFloorPlacedTile && !t->isAddToTileWithNoUperList) uncovered_.push_back(k);
    }
    // A tile listed twice under the same coverer is pushed twice, since its flag is set only in
    // the loop below; sorting and dropping repeats queues it once.
    std::sort(uncovered_.begin(), uncovered_.end());
    uncovered_.erase(std::unique(uncovered_.begin(), uncovered_.end()), uncovered_.end());
    for (int32_t k : uncovered_) {
        TileInfo* t = tileList[static_cast<size_t>(k)];
        t->isAddToTileWithNoUperList = true;
        tileWithNoUperList.push_back(t);
    }
}

void GameLogic::InitTileImage() {
    RandomTileSpriteList(playerLevel);
    // Three entries are made per whole triple, so a tile count that is not a multiple of three
    // stops here: 37 tiles give only 36 entries.
    if (tileSpriteList.size() != tileList.size()) {
        platform::Log::Error("tileSpriteList cant match tileList!");
        return;
    }
    UpdateTileWithNoUperList(nullptr);
    playOutOrder_.clear();
    // The reversed lists must be built while the cover lists are still whole, before the first
    // tile is taken.
    const bool quick = CoveredTilesByCoverer(coveredBy_);
    for (size_t k = 0; k < tileSpriteList.size(); ++k) {
        auto pick = AppConst::GetRandom(tileWithNoUperList, 1);
        if (!pick || pick->empty()) break;  // cannot happen: floors are layered
        TileInfo* t = (*pick)[0];
        t->tileSprite = tileSpriteList[k];
        playOutOrder_.push_back(t->tileID);
        tileWithNoUperList.erase(std::find(tileWithNoUperList.begin(), tileWithNoUperList.end(), t));
        if (quick) UncoverAfterPlayOutStep(*t);
        else UpdateTileWithNoUperList(t);
    }
    // The real covers must be back before the steps below, or every tile the play-out uncovered
    // would count as open and show its face.
    RecoverTotalTilePlaceInfo();
    SaveCurLevelTotalTiles();
    InitTotalTileOrder();
    InitCanClickTileSprite();
}

// Restores by position, so tileList must keep the order it had when SaveTotalTilePlaceInfo ran.
void GameLogic::RecoverTotalTilePlaceInfo() {
    if (tilePlaceInfoList.size() != tileList.size()) {
        platform::Log::Error("tilePlaceInfoList cant match tileList");
        return;
    }
    for (size_t x = 0; x < tileList.size(); ++x) {
        TileInfo* t = tileList[x];
        t->isUperFloorPlacedTile = tilePlaceInfoList[x];
        t->uperFloorTileList = t->tempUperFloorTileList;
    }
}

// Each tile gets three consecutive orders for body, background and face: 2, 3, 4 for the first, 5,
// 6, 7 for the next. A later tile thus draws wholly over an earlier one, and box tiles over the
// board.
void GameLogic::InitTotalTileOrder() {
    int c = 4;
    auto order = [&c](TileInfo* t) {
        if (auto* r = t->BodyRenderer()) r->sortingOrder = c - 2;
        if (auto* r = t->BgRenderer()) r->sortingOrder = c - 1;
        if (auto* r = t->FaceRenderer()) r->sortingOrder = c;
        c += 3;
    };
    for (TileInfo* t : tileList) order(t);
    for (TileInfo* t : waitingToMergeTileList) order(t);
}

void GameLogic::InitCanClickTileSprite() {
    for (TileInfo* t : tileList)
        if (!t->isUperFloorPlacedTile) t->ShowFace();
    for (TileInfo* t : waitingToMergeTileList) t->ShowFace();
}
