#pragma once
// A game controller on the headless engine with the real authored data (layouts, faces,
// tile template), a camera and the tile box's first slot, started and ready to deal.
// Small hand-made boards use plain test pictures named "A", "B", ... instead of faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/data/TemplateStore.h"
#include "platform/headless/HeadlessBackend.h"

class BoardFixture : public ::testing::Test {
protected:
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, {}}};
    GameLogic* logic = nullptr;

    void SetUp() override {
        AppConst::ResetToDefaults();
        AppConst::IsGuide = 1;  // the board's own rules, without the level-1 lesson holding tiles
        platform::Random::Seed(12345);
        platform::GameObject* camera = platform::GameObject::Create("Main Camera");
        camera->AddComponent<platform::Camera>()->orthographicSize = 6.4f;
        platform::GameObject* slot = platform::GameObject::Create("tileBoxFirstTilePos");
        slot->transform().localPosition = {-2.64f, -4.6f, 0};
        logic = GameLogic::Instance();
        logic->tileMeshCenter = {0, 0.2f, 0};  // as the game scene authors it
        Frame();  // Start: slots and mesh
    }
    void TearDown() override { AppConst::Clear(); }

    void Frame(float dt = 1.0f / 60) { engine.Step(dt); }
    // A real mouse click at a world point, through the camera (and, with a GameTouchCtrl in
    // the scene, the hit test), then one frame.
    void ClickAt(platform::Vector3 world) {
        platform::RawEvent e;
        e.position = platform::Camera::main()->WorldToScreenPoint(world);
        e.kind = platform::RawEvent::Kind::MouseDown;
        e.button = 1;
        engine.Inject(e);
        e.kind = platform::RawEvent::Kind::MouseUp;
        engine.Inject(e);
        Frame();
    }
    // Long enough for every flight to land (one frame: all routines finish in it).
    void Land() { Frame(TileInfo::kMoveSeconds + 0.05f); }

    // A plain picture for hand-made boards.
    Picture Face(const std::string& name) {
        if (!engine.sprites().Has(name)) engine.sprites().Register(name, platform::Image(8, 8));
        return engine.sprites().Get(name);
    }
    // One uncovered tile at a cell with a face.
    TileInfo* Place(int floor, int row, int column, const std::string& face) {
        TileInfo* t = logic->InitTile(floor, row, column);
        logic->SetUperFloorTileList(t);
        t->tileSprite = Face(face);
        t->isAddToTileWithNoUperList = true;
        return t;
    }
    void ShowBoard() {
        logic->InitTotalTileOrder();
        logic->InitCanClickTileSprite();
    }
    std::vector<std::string> BoxFaces() const {
        std::vector<std::string> out;
        for (TileInfo* t : logic->waitingToMergeTileList) out.push_back(PictureName(t->tileSprite));
        return out;
    }
    // A layout record from cells.
    static FirstFloorTilePos Record(CreateTileType type, std::vector<ArrayInfo> first) {
        FirstFloorTilePos r;
        r.createTileType = type;
        r.firstFloorTileList = std::move(first);
        return r;
    }
    // Generates only the layout of a record (no faces), as a new level would.
    void Generate(const FirstFloorTilePos& record, int floors) {
        logic->InitGameData();
        logic->selectedFirstFloor = record;
        logic->CreateTiles(record.firstFloorTileList, 1);
        logic->CreateOtherFloorTile(floors);
    }
};
