#pragma once
// The game controller: owns every tile of the level in play and every list that describes
// the board (tiles on the board, the tile box, the move history, the generation work lists)
// and the level records. One class, declared once; its operations are implemented in the
// folder of the subsystem that owns them: board/ (geometry, generation, faces, picking,
// the box), props/ (hint, backstep, refresh, purchase, resurrect, the tutorial),
// persistence/ (snapshots and the periodic save), screens/ (moves between screens). What
// the rules tell the rest of the game goes out through board/BoardFeedback.h only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/ArrayInfo.h"
#include "board/FirstFloorTilePos.h"
#include "board/LayoutCells.h"
#include "board/MovePos.h"
#include "board/PropsType.h"
#include "board/TileInfo.h"
#include "board/TileSpriteConfig.h"
#include "framework/MonoSingleton.h"
#include "persistence/LevelInfoToSave.h"
#include "persistence/SnapshotCheck.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace platform {
struct TemplateNode;
class GameObject;
}  // namespace platform
class BackgroundCtrl;
class BoardFeedback;
class SaveFileWriter;
class RunChanges;

class GameLogic : public MonoSingleton<GameLogic> {
    TS_COMPONENT(GameLogic)
public:
    float saveTimer = 0;
    int32_t tileSettingRowCount = 10;
    int32_t tileSettingColumnCount = 9;
    float offsetX = 0;
    float offsetY = 0;
    std::vector<std::vector<platform::Vector3>> tileMesh;
    int32_t tileMeshRow = 0;
    int32_t tileMeshColumn = 0;
    platform::Vector3 tileMeshCenter;
    const platform::TemplateNode* tilePrefab = nullptr;
    std::vector<TileInfo*> tileList;
    std::vector<TileInfo*> waitingToMergeTileList;
    std::vector<TileInfo*> tileWithNoUperList;
    FirstFloorTilePosConfig firstFloorTilePos;
    std::vector<Picture> tileSpriteList;
    std::vector<LevelInfoToSave> completeLevelList;
    int32_t totalLevelCount = 300;
    TileSpriteConfig tileSpriteConfig;
    std::vector<bool> tilePlaceInfoList;
    platform::GameObject* tileBoxFirstTilePos = nullptr;
    std::vector<platform::Vector3> tilePosInTileBox;
    int32_t tileBoxTotalPos = 7;
    platform::Vector3 offsetInTileBox;
    // The game screen as the rules see it (countdown, stars, tutorial pointers, sounds), or
    // none: the screen registers itself when it wakes and clears itself when it goes.
    BoardFeedback* gameView = nullptr;
    int32_t playerLevel = 0;
    int32_t gameStar = 3;
    // Used only by the screens' own moves (SetGameBgSprite, the background cells).
    BackgroundCtrl* backgroundCtrl = nullptr;
    std::vector<MovePos> curLevelTotalMove;
    bool isCanSaveData = false;
    bool isCanCliCk = true;
    FirstFloorTilePos selectedFirstFloor;
    bool isGuideHint = false;
    bool isGuideBackstep = false;
    bool isGuideRefresh = false;
    bool isGuiding = false;
    bool isGuideTile2 = false;
    bool isGuideTile3 = false;
    std::vector<platform::Ref<TileInfo>> guideTiles;

    // --- engine hooks -------------------------------------------------------------
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;
    void Start() override;
    // Periodic save first, then the tutorial step.
    void Update() override;

    // --- geometry and new-game start-up --------------------------------------------
    void InitTileBox();
    void SetTileMeshInScene();
    void CreateNewGame();
    void InitGameData();
    void CreateFirstFloorTile();
    // Why the authored data (layouts, faces, tile template) cannot make a playable level,
    // naming the file and the field; empty when it can. Set at start; while set no level
    // is dealt or restored.
    std::string authoredDataProblem;
    std::string CheckAuthoredData(const char* layoutsFile, const char* facesFile) const;
    // Tile size from the template: its scale times its body picture, in world units.
    platform::Vector2 TileSize() const;

    // --- layout generation ----------------------------------------------------------
    void CreateOtherFloorTile(int32_t floors);
    void CreateTiles(const std::vector<ArrayInfo>& tileRowColumnList, int32_t floor);
    TileInfo* InitTile(int32_t floor, int32_t row, int32_t column);
    void SetUperFloorTileList(TileInfo* uperFloorTileInfo);
    void CreateTileByCornerPoints(int32_t f, int32_t i, int32_t j, int32_t targetCornerPointsCount);
    void CreateTileByAnyPoints(int32_t f, int32_t i, int32_t j, int32_t targetPointsCount);
    void SetTotalTile3Times();

    // --- faces and the cover order --------------------------------------------------
    void RandomTileSpriteList(int32_t curLevel);
    void InitTileImage();
    void SaveTotalTilePlaceInfo();
    void RecoverTotalTilePlaceInfo();
    void UpdateTileWithNoUperList(TileInfo* removedTileInfo);
    void InitTotalTileOrder();
    void InitCanClickTileSprite();
    // The face group of a level; levels past the last group use the last one.
    int32_t FaceGroupIndex(int32_t level) const;

    // --- picking, the tile box and merging -----------------------------------------
    // What a tap on an eligible tile does (sound, uncover, into the box, history, log).
    void TakeTile(TileInfo* tile);
    bool IsEligible(const TileInfo* tile) const;
    void UpdateTileListPlaceInfo(TileInfo* removeTileInfo);
    void UpdateWaitingToMergeTile(TileInfo* removeTileInfo);
    void CheckMergeTile();
    void AfterMergeAnim();
    void SettleGame();
    bool CheckTileIsInTileBox(const TileInfo* tileInfo) const;

    // --- props -----------------------------------------------------------------------
    bool PurchaseProps(PropsType props);
    bool BackStep();
    bool Hint();
    bool FindMatchTile(TileInfo* targetTile, int32_t targetCount);
    bool RefreshAllRemainTileImage();
    // True when the resurrect was paid and play goes on.
    bool Resurrect();

    // --- tutorial --------------------------------------------------------------------
    bool CalculateGuideTile();
    void GuideStep();

    // --- snapshots and the periodic save --------------------------------------------
    TileInfoToSave CopyTileInfoToSaveFromGame(const TileInfo& tileInfo) const;
    void SaveCurLevelTotalTiles();
    void SaveCurLevelRemainTiles();
    void RecoverGame();
    TileInfo* RecoverTile(const TileInfoToSave* tileInfoToSave);
    void RestartGame();
    std::unique_ptr<TileInfo> CopyTileInfoToSaveToGame(const TileInfoToSave& tileInfoToSave) const;
    // What a saved board must keep to be played here: the mesh and the box's slots.
    SnapshotCheck::Limits SavedBoardLimits() const;
    void SaveData();
    void SavePlayerLevel();
    // Reads the level records from the stored save-file path (the controller's start).
    void LoadLevelRecords();
    void PeriodicSave();

    // --- screens ---------------------------------------------------------------------
    void BackToHome();
    void BackToLevelPage();
    void EnterGame();
    void RestartCountDown();
    void DisplayPropsCount();
    void SetGameBgSprite(int32_t index);

    // Who hears of merges for their effects (the screens' merge feedback), or none. The
    // listener sets itself and clears itself when it goes. Both slots take the board's one
    // outward interface (board/BoardFeedback.h).
    BoardFeedback* feedback = nullptr;

    // Where the tile objects live in the scene (hidden with the board on the home page).
    platform::GameObject* tileRoot = nullptr;

    // The tile IDs in the order the play-out dealt them (a clearing order; tests and tools).
    const std::vector<int32_t>& PlayOutOrder() const { return playOutOrder_; }

    // Added by persistence: writes the save file off the frame thread and keeps the JSON of
    // unchanged level records between saves (made by the first save or LoadLevelRecords).
    std::shared_ptr<SaveFileWriter> saveFileWriter;
    // What the run started from: the save gate opens at the player's first change.
    std::shared_ptr<RunChanges> runChanges;

private:
    std::vector<int32_t> playOutOrder_;
    LayoutCells layoutCells_;  // the tiles by floor and cell while a new level is laid out
    // The play-out's view of the cover relation turned round: for each tile, the board
    // positions of the tiles it covers. False (and no use) unless every tile's ID is its
    // position on the board, as a freshly laid-out level has it.
    bool CoveredTilesByCoverer(std::vector<std::vector<int32_t>>& covered) const;
    void UncoverAfterPlayOutStep(const TileInfo& removed);
    std::vector<std::vector<int32_t>> coveredBy_;
    std::vector<int32_t> uncovered_;
    std::string tilePrefabPath_ = "Prefabs/Tile";
    std::string tileBoxFirstTilePosName_ = "tileBoxFirstTilePos";
    bool geometryReady_ = false;
};
