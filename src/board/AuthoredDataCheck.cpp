// Whether the authored data can make a playable level, checked once when the game
// controller starts. A layout file cut short or a face group too small would otherwise
// deal an empty or faceless board that records a win, pays coins or cannot be won; it is
// better to say once, naming the file and the field, and deal nothing.
#include <set>
#include <string>

#include "board/GameLogic.h"
#include "board/TileSpriteConfig.h"

namespace {
// The most faces a level asks for: ((level - 1) % 60) / 8 + 3 at its largest.
constexpr int32_t kMostFaces = 10;
}  // namespace

std::string GameLogic::CheckAuthoredData(const char* layoutsFile, const char* facesFile) const {
    if (!tilePrefab) return tilePrefabPath_ + ": the tile template cannot be loaded";
    const auto& layouts = firstFloorTilePos.allFirstFloorTilePosList;
    if (layouts.empty()) return std::string(layoutsFile) + ": allFirstFloorTilePosList holds no layout";
    for (size_t i = 0; i < layouts.size(); ++i) {
        const std::string at = std::string(layoutsFile) + ": allFirstFloorTilePosList[" + std::to_string(i) + "]";
        if (layouts[i].firstFloorTileList.empty()) return at + ".firstFloorTileList is empty";
        for (size_t k = 0; k < layouts[i].firstFloorTileList.size(); ++k) {
            const ArrayInfo& cell = layouts[i].firstFloorTileList[k];
            if (cell.i < 0 || cell.i >= tileMeshRow || cell.j < 0 || cell.j >= tileMeshColumn)
                return at + ".firstFloorTileList[" + std::to_string(k) + "] (" + std::to_string(cell.i) + ", " +
                       std::to_string(cell.j) + ") lies outside the " + std::to_string(tileMeshRow) + " x " +
                       std::to_string(tileMeshColumn) + " tile mesh";
        }
    }
    const auto& groups = tileSpriteConfig.tileSpriteGroups;
    if (groups.empty()) return std::string(facesFile) + ": tileSpriteGroups holds no face group";
    for (size_t g = 0; g < groups.size(); ++g) {
        std::set<std::string> faces;
        for (const std::string& name : groups[g].tileSprite)
            if (PictureByName(name)) faces.insert(name);
        if (static_cast<int32_t>(faces.size()) < kMostFaces)
            return std::string(facesFile) + ": tileSpriteGroups[" + std::to_string(g) + "].tileSprite has " +
                   std::to_string(faces.size()) + " distinct faces with a picture; a level needs up to " +
                   std::to_string(kMostFaces);
    }
    return {};
}
