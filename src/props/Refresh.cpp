// Refresh: the faces of every tile left on the board, covered ones included, are dealt
// anew among those tiles; the box keeps its faces and each face keeps its count.
#include "board/GameLogic.h"
#include "board/IListExtensions.h"

bool GameLogic::RefreshAllRemainTileImage() {
    if (tileList.empty()) return false;
    std::vector<Picture> faces;
    faces.reserve(tileList.size());
    for (const TileInfo* t : tileList) faces.push_back(t->tileSprite);
    IListExtensions::Shuffle(faces);
    for (size_t i = 0; i < tileList.size(); ++i) tileList[i]->tileSprite = faces[i];
    // Covered tiles show their new face when they are uncovered.
    InitCanClickTileSprite();
    return true;
}
