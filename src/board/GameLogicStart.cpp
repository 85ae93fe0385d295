// Start-up of the game controller: authored data, the tile box slots and the tile mesh,
// and setting up a new level.
#include <cmath>

#include "board/BoardFeedback.h"
#include "board/GameLogic.h"
#include "board/UserLayouts.h"
#include "persistence/AppConst.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/data/TemplateStore.h"

TS_REGISTER_COMPONENT(GameLogic);

namespace {
constexpr const char* kLayoutsFile = "data/FirstFloorTilePosConfig.json";
constexpr const char* kFacesFile = "data/TileSpriteConfig.json";

// Reads a data asset; a broken file is reported with its name and field and leaves the
// record empty, so the game starts with nothing to deal instead of crashing.
template <class T>
std::string LoadDataAsset(const char* relative, T& out) {
    const auto file = platform::Engine::Current().options().assets / relative;
    try {
        // Parsing goes into a local, so an error halfway through leaves the caller's record
        // untouched.
        T loaded;
        platform::FromJson(platform::Files::ReadAll(file), loaded);
        out = std::move(loaded);
        // An empty string means success; Awake, Start and CreateNewGame test for that.
        return {};
    } catch (const std::exception& e) {
        const std::string problem = file.string() + ": " + e.what();
        platform::Log::Error(problem);
        return problem;
    }
}

}  // namespace

// Each read passes the member's present value as the fallback, so a field the scene does not
// author keeps its default. The template path has to be in place before Awake, which loads the
// template from it.
void GameLogic::ApplyAuthored(const platform::AuthoredFields& f) {
    tileSettingRowCount = f.GetInt("tileSettingRowCount", tileSettingRowCount);
    tileSettingColumnCount = f.GetInt("tileSettingColumnCount", tileSettingColumnCount);
    offsetX = f.GetFloat("offsetX", offsetX);
    offsetY = f.GetFloat("offsetY", offsetY);
    tileMeshCenter = f.GetVector3("tileMeshCenter", tileMeshCenter);
    tilePrefabPath_ = f.GetString("tilePrefab", tilePrefabPath_);
    totalLevelCount = f.GetInt("totalLevelCount", totalLevelCount);
    tileBoxTotalPos = f.GetInt("tileBoxTotalPos", tileBoxTotalPos);
    tileBoxFirstTilePosName_ = f.GetString("tileBoxFirstTilePos", tileBoxFirstTilePosName_);
    isCanSaveData = f.GetBool("isCanSaveData", isCanSaveData);
}

void GameLogic::Awake() {
    authoredDataProblem = LoadDataAsset(kLayoutsFile, firstFloorTilePos);
    const std::string faces = LoadDataAsset(kFacesFile, tileSpriteConfig);
    // Only the first problem is kept: if both assets fail, the layouts' message stands and the
    // faces' one is just logged.
    if (authoredDataProblem.empty()) authoredDataProblem = faces;
    tilePrefab = platform::Engine::Current().templates().Load(tilePrefabPath_);
}

void GameLogic::Start() {
    // Scene references are found by name once the whole scene exists (the game screen
    // registers itself as `gameView`).
    if (!tileBoxFirstTilePos) tileBoxFirstTilePos = platform::SceneManager::Current().FindByName(tileBoxFirstTilePosName_);
    SetGameBgSprite(AppConst::GameBgIndex);
    LoadLevelRecords();
    InitTileBox();
    SetTileMeshInScene();
    if (authoredDataProblem.empty()) authoredDataProblem = CheckAuthoredData(kLayoutsFile, kFacesFile);
    // After the check: a record of the player's that cannot be dealt is skipped, never fatal.
    if (authoredDataProblem.empty()) UserLayouts::AddWhenSwitchedOn(*this);
    if (!authoredDataProblem.empty()) {
        platform::Log::Error("no level can be dealt: " + authoredDataProblem);
        platform::Engine::Current().ReportFatal(authoredDataProblem);
    }
}

void GameLogic::Update() {
    PeriodicSave();
    GuideStep();
}

platform::Vector2 GameLogic::TileSize() const {
    if (!tilePrefab) return {};
    float w = 0, h = 0;
    for (const auto& c : tilePrefab->components) {
        // The first SpriteRenderer in the template counts as the body, and the loop stops there
        // even if its picture is not found; the size is then zero.
        if (c.type != "SpriteRenderer") continue;
        const platform::Sprite* body = platform::Engine::Current().sprites().Get(c.fields.GetString("sprite", ""));
        if (body) {
            w = body->WorldSize().x;
            h = body->WorldSize().y;
        }
        break;
    }
    return {tilePrefab->scale.x * w, tilePrefab->scale.y * h};
}

// Lays the slots out to the right of the anchor, one tile width apart: slot 0 is on the anchor and
// slot 6, the last of the default seven, is six widths away. Without an anchor the row starts at
// the world origin. Slots are appended, so this is meant to run once per controller.
void GameLogic::InitTileBox() {
    const platform::Vector3 p0 = tileBoxFirstTilePos ? tileBoxFirstTilePos->transform().position() : platform::Vector3{};
    offsetInTileBox = {TileSize().x, 0, 0};
    for (int32_t k = 0; k < tileBoxTotalPos; ++k) tilePosInTileBox.push_back(p0 + offsetInTileBox * static_cast<float>(k));
}

void GameLogic::SetTileMeshInScene() {
    const int32_t R = tileSettingRowCount, C = tileSettingColumnCount;
    // Cells lie half a tile apart, so a tile can sit between two others on the floor below. The
    // default 10 x 9 gives 21 rows and 19 columns, indexed 0 to 20 and 0 to 18.
    tileMeshRow = 2 * R + 1;
    tileMeshColumn = 2 * C + 1;
    tileMesh.assign(tileMeshRow, std::vector<platform::Vector3>(tileMeshColumn));
    const platform::Vector2 size = TileSize();
    const float cellW = static_cast<float>(static_cast<double>(size.x) * 0.5 + offsetX);
    const float cellH = static_cast<float>(static_cast<double>(size.y) * 0.5 + offsetY);
    // The factors are R - 1 and C + 1 as the layouts were authored against; for the
    // default 10 x 9 they put the middle cell on the centre.
    const float x0 = tileMeshCenter.x - cellW * static_cast<float>(R - 1);
    // Rows run downwards from y0. With 10 x 9, x0 is 9 cells left of the centre and y0 is 10 cells
    // above it, so cell (10, 9) is the middle one, where SetTotalTile3Times puts a single filler
    // tile.
    const float y0 = tileMeshCenter.y + cellH * static_cast<float>(C + 1);
    for (int32_t i = 0; i < tileMeshRow; ++i)
        for (int32_t j = 0; j < tileMeshColumn; ++j)
            tileMesh[i][j] = {x0 + static_cast<float>(j) * cellW, y0 - static_cast<float>(i) * cellH, 0};
    geometryReady_ = true;
}

void GameLogic::CreateNewGame() {
    // Nothing is dealt, recorded or paid from authored data that cannot make a level.
    if (!authoredDataProblem.empty()) return;
    playerLevel = AppConst::PlayerCompleteLevel;
    if (playerLevel < 1) {
        platform::Log::Error("stored PlayerCompleteLevel " + std::to_string(playerLevel) + " is below 1; playing level 1");
        playerLevel = 1;
    }
    const int32_t floors = (playerLevel - 1) / 60 + 2;
    InitGameData();
    layoutCells_.Begin(tileMeshRow, tileMeshColumn);
    CreateFirstFloorTile();
    if (tileList.empty()) {
        layoutCells_.End();
        return;  // no layout record: the set-up stops with an empty board
    }
    CreateOtherFloorTile(floors);
    layoutCells_.End();
    InitTileImage();
    AppConst::IsNewGame = 0;
    if (gameView) gameView->CalculateLevelTime();
}

void GameLogic::InitGameData() {
    // Newest first: the tile objects leave their parent's list from its end.
    for (auto t = tileList.rbegin(); t != tileList.rend(); ++t)
        if (*t && (*t)->IsAlive()) platform::GameObject::Destroy(&(*t)->gameObject());
    tileList.clear();
    for (auto t = waitingToMergeTileList.rbegin(); t != waitingToMergeTileList.rend(); ++t)
        if (*t && (*t)->IsAlive()) platform::GameObject::Destroy(&(*t)->gameObject());
    waitingToMergeTileList.clear();
    tileWithNoUperList.clear();
    tileSpriteList.clear();
    tilePlaceInfoList.clear();
    curLevelTotalMove.clear();
}

void GameLogic::CreateFirstFloorTile() {
    auto pick = AppConst::GetRandom(firstFloorTilePos.allFirstFloorTilePosList, 1);
    if (!pick || pick->empty()) return;
    // The whole record is kept, not just floor 1, because CreateOtherFloorTile later reads its
    // rule or its upper-floor lists.
    selectedFirstFloor = (*pick)[0];
    CreateTiles(selectedFirstFloor.firstFloorTileList, 1);
}
