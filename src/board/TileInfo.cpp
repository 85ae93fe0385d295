/*
 * Flies a tile to its next position, keeps its two layers drawn above the board while it is in the
 * air, and starts the merge check on landing. The caller sets curPos first, then calls
 * MoveToNextPos, whose coroutine runs TakeOff, the tween, the wait and Land in that order.
 * Overlapping flights share one counter, so each TakeOff needs its Land.
 */
#include "board/TileInfo.h"

#include "board/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/core/Tween.h"

TS_REGISTER_COMPONENT(TileInfo);

namespace {
constexpr const char* kBgChild = "tileBg";
constexpr const char* kFaceChild = "tileSprite";

// The flight into (or along, or out of) the box. Several may run on one tile at once (a
// shift during its flight); the tile's destruction ends them all.
platform::Routine MoveRoutine(TileInfo* tile) {
    tile->TakeOff();
    platform::DOMove(tile->transform(), tile->curPos, TileInfo::kMoveSeconds);
    co_await platform::WaitForSeconds(TileInfo::kMoveSeconds);
    tile->Land();
    // The flag is cleared before the call, because the merge may destroy this very tile. With two
    // flights the first to land runs the check: tapped at 0 s and shifted at 0.3 s, a tile checks
    // at 0.8 s, and the landing at 1.1 s finds the flag down.
    if (tile->isNeedCheckMerge) {
        tile->isNeedCheckMerge = false;
        GameLogic::Instance()->CheckMergeTile();
    }
}
}  // namespace

void TileInfo::Awake() {
    tileBgObject = gameObject().Find(kBgChild);
    tileSpriteObject = gameObject().Find(kFaceChild);
}

void TileInfo::MoveToNextPos() { platform::StartCoroutine(*this, MoveRoutine(this)); }

// The layer pointers still lead to the source's children, so HideFace on the copy hides the
// source's layers. The flight count is not carried over and starts at 0.
std::unique_ptr<TileInfo> TileInfo::Clone() const {
    auto copy = std::make_unique<TileInfo>();
    copy->tileID = tileID;
    copy->tileSprite = tileSprite;
    copy->floor = floor;
    copy->tileMeshRow = tileMeshRow;
    copy->tileMeshColumn = tileMeshColumn;
    copy->curPos = curPos;
    copy->prePos = prePos;
    copy->isUperFloorPlacedTile = isUperFloorPlacedTile;
    copy->isAddToTileWithNoUperList = isAddToTileWithNoUperList;
    copy->uperFloorTileList = uperFloorTileList;
    copy->tempUperFloorTileList = tempUperFloorTileList;
    copy->tileBgObject = tileBgObject;
    copy->tileSpriteObject = tileSpriteObject;
    copy->isNeedCheckMerge = isNeedCheckMerge;
    copy->isCanClicked = isCanClicked;
    return copy;
}

platform::SpriteRenderer* TileInfo::BodyRenderer() const { return GetComponent<platform::SpriteRenderer>(); }
platform::SpriteRenderer* TileInfo::BgRenderer() const {
    return tileBgObject ? tileBgObject->GetComponent<platform::SpriteRenderer>() : nullptr;
}
platform::SpriteRenderer* TileInfo::FaceRenderer() const {
    return tileSpriteObject ? tileSpriteObject->GetComponent<platform::SpriteRenderer>() : nullptr;
}

void TileInfo::ShowFace() {
    if (tileBgObject) tileBgObject->SetActive(true);
    if (platform::SpriteRenderer* face = FaceRenderer()) face->sprite = tileSprite;
    if (tileSpriteObject) tileSpriteObject->SetActive(true);
}

void TileInfo::TakeOff() {
    ++flightsUnderway_;
    if (platform::SpriteRenderer* bg = BgRenderer()) bg->sortingOrder = kFlyingBgOrder;
    if (platform::SpriteRenderer* face = FaceRenderer()) face->sortingOrder = kFlyingFaceOrder;
}

void TileInfo::Land() {
    // Two overlapping flights count to 2: the first landing leaves 1 and returns, the second
    // reaches 0 and resets the orders, say to 31 and 32 over a body at 30.
    if (flightsUnderway_ > 0 && --flightsUnderway_ > 0) return;  // still in the air
    const platform::SpriteRenderer* body = BodyRenderer();
    if (!body) return;
    if (platform::SpriteRenderer* bg = BgRenderer()) bg->sortingOrder = body->sortingOrder + 1;
    if (platform::SpriteRenderer* face = FaceRenderer()) face->sortingOrder = body->sortingOrder + 2;
}

void TileInfo::HideFace() {
    if (tileBgObject) tileBgObject->SetActive(false);
    if (tileSpriteObject) tileSpriteObject->SetActive(false);
}

// Two null pictures match, since PictureName gives both the same string.
bool SameFace(Picture a, Picture b) { return PictureName(a) == PictureName(b); }
bool SameFace(const TileInfo& a, const TileInfo& b) { return SameFace(a.tileSprite, b.tileSprite); }
