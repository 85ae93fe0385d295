#include "daily/DealtBoard.h"

#include <map>
#include <string>

#include "board/TileInfo.h"
#include "board/TileSpriteConfig.h"

namespace daily {

std::vector<SolverTile> SolverBoard(const std::vector<TileInfo*>& tiles) {
    std::map<int32_t, int> indexOfId;
    for (std::size_t i = 0; i < tiles.size(); ++i) indexOfId[tiles[i]->tileID] = static_cast<int>(i);
    std::map<std::string, int> faceNumbers;
    std::vector<SolverTile> board(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Faces match by picture name, as the merge does.
        const std::string name = tiles[i]->tileSprite ? PictureName(tiles[i]->tileSprite) : std::string();
        auto [it, added] = faceNumbers.emplace(name, static_cast<int>(faceNumbers.size()));
        board[i].face = it->second;
        for (int32_t above : tiles[i]->uperFloorTileList) {
            auto found = indexOfId.find(above);
            // A cover naming a tile that is gone no longer holds this one down.
            if (found != indexOfId.end()) board[i].coveredBy.push_back(found->second);
        }
    }
    return board;
}

}  // namespace daily
