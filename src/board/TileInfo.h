#pragma once
// One tile of the level in play: its place in the mesh and the floors, its face, what
// covers it, and where it is heading. Every tile object made from the tile template
// carries one; the game controller is the only one that makes and destroys tiles.
#include <cstdint>
#include <memory>
#include <vector>

#include "board/TileSpriteConfig.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

class TileInfo : public platform::Component {
    TS_COMPONENT(TileInfo)
public:
    int32_t tileID = 0;
    Picture tileSprite = nullptr;
    int32_t floor = 0;
    int32_t tileMeshRow = 0;
    int32_t tileMeshColumn = 0;
    platform::Vector3 curPos;
    platform::Vector3 prePos;
    bool isUperFloorPlacedTile = false;
    bool isAddToTileWithNoUperList = false;
    std::vector<int32_t> uperFloorTileList;
    std::vector<int32_t> tempUperFloorTileList;
    platform::GameObject* tileBgObject = nullptr;
    platform::GameObject* tileSpriteObject = nullptr;
    bool isNeedCheckMerge = false;
    bool isCanClicked = true;

    // Finds the two layers among the template's children.
    void Awake() override;

    // Starts the 0.8-second flight to curPos; the merge check follows when it lands.
    void MoveToNextPos();
    // A member-wise copy detached from any tile object (nothing uses it; kept for tools).
    std::unique_ptr<TileInfo> Clone() const;

    // The pictures of the three drawn parts.
    platform::SpriteRenderer* BodyRenderer() const;
    platform::SpriteRenderer* BgRenderer() const;
    platform::SpriteRenderer* FaceRenderer() const;
    // Shows background and face with the tile's own face picture.
    void ShowFace();
    void HideFace();
    // A flight lifts background and face over the board. They come down to the tile's own
    // place in the draw order (the body's order + 1 and + 2, which no flight changes) when
    // the last of its overlapping flights lands, never to what an earlier flight had set.
    void TakeOff();
    void Land();

    static constexpr float kMoveSeconds = 0.8f;
    static constexpr int kFlyingBgOrder = 10001;
    static constexpr int kFlyingFaceOrder = 10002;

private:
    int flightsUnderway_ = 0;
};

// Two tiles match when the names of their faces are equal, never by picture identity.
bool SameFace(const TileInfo& a, const TileInfo& b);
bool SameFace(Picture a, Picture b);
