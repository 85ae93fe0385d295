#include "editor/LayoutEditor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "board/GameLogic.h"
#include "board/LayoutCheck.h"
#include "board/UserLayouts.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "screens/AudioManager.h"

TS_REGISTER_COMPONENT(LayoutEditor);

namespace {
constexpr const char* kMeshDot = "mesh_dot";
constexpr int kMeshDotOrder = -50;  // above the background, below every tile
// The status line on its dark pill: mint when the record is fair, a light coral when not.
constexpr platform::Color kFair{0x9F / 255.0f, 0xF0 / 255.0f, 0xD4 / 255.0f, 1};
constexpr platform::Color kUnfair{0xFF / 255.0f, 0xB4 / 255.0f, 0xA0 / 255.0f, 1};
constexpr platform::Color kDot{1, 1, 1, 0.9f};
constexpr const char* kReady = "Fair at 2 to 7 floors: ready to save";

std::filesystem::path DataFolder() {
    return platform::Engine::HasCurrent() ? platform::Engine::Current().options().dataFolder : std::filesystem::path{};
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void LayoutEditor::Awake() {
    platform::SceneManager& scene = platform::SceneManager::Current();
    logic_ = platform::Ref<GameLogic>(scene.FindObjectOfType<GameLogic>());
    if (GameLogic* logic = logic_.Get()) logic->SetEnabled(false);
    else platform::Log::Error("LayoutEditor: the scene has no game controller; nothing can be generated");
    // The editor deals no level to play: no tray.
    if (platform::GameObject* tray = scene.FindByName("tileBox")) tray->SetActive(false);
}

platform::Button* LayoutEditor::Wire(const char* name, void (LayoutEditor::*handler)()) {
    platform::GameObject* go = gameObject().FindDeep(name);
    platform::Button* button = go ? go->GetComponent<platform::Button>() : nullptr;
    if (!button) {
        platform::Log::Error(std::string("LayoutEditor: no button \"") + name + "\"");
        return nullptr;
    }
    platform::Ref<LayoutEditor> alive(this);
    button->onClick.AddListener([alive, handler] {
        if (LayoutEditor* editor = alive.Get()) {
            AudioManager::Instance()->PlayBtnClickAudio();
            (editor->*handler)();
        }
    });
    return button;
}

void LayoutEditor::Start() {
    const auto text = [this](const char* name) {
        platform::GameObject* go = gameObject().FindDeep(name);
        return go ? go->GetComponent<platform::Text>() : nullptr;
    };
    ruleLabel_ = text("ruleBtnLabel");
    floorsLabel_ = text("floorsLabel");
    editFloorLabel_ = text("editFloorBtnLabel");
    countsLine_ = text("countsLine");
    statusLine_ = text("statusLine");
    myLayoutsLabel_ = text("myLayoutsBtnLabel");
    Wire("ruleBtn", &LayoutEditor::OnRuleBtnClick);
    editFloorBtn_ = Wire("editFloorBtn", &LayoutEditor::OnEditFloorBtnClick);
    Wire("fewerFloorsBtn", &LayoutEditor::OnFewerFloorsBtnClick);
    Wire("moreFloorsBtn", &LayoutEditor::OnMoreFloorsBtnClick);
    Wire("clearBtn", &LayoutEditor::OnClearBtnClick);
    Wire("saveBtn", &LayoutEditor::OnSaveBtnClick);
    Wire("myLayoutsBtn", &LayoutEditor::OnMyLayoutsBtnClick);
    Wire("backBtn", &LayoutEditor::OnBackBtnClick);

    GameLogic* logic = logic_.Get();
    if (!logic) return;
    logic->SetTileMeshInScene();
    MakeMeshDots();
    // A start to change rather than an empty mesh: the first authored layout.
    const auto& authored = logic->firstFloorTilePos.allFirstFloorTilePosList;
    if (!authored.empty()) {
        draft.record = authored.front();
        draft.record.Id = 0;
    }
    Rebuild();
}

void LayoutEditor::Update() {
    if (platform::Input::GetKeyDown("Escape")) return OnBackBtnClick();
    if (!platform::Input::GetMouseButtonDown(0)) return;
    // A press on a control is not also a click on the mesh beneath it.
    if (platform::Engine::Current().events().PressedOnUIThisFrame(platform::Input::primaryPointerId())) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Vector3 world = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    int row = 0, column = 0;
    if (!CellAt(world.x, world.y, row, column)) return;
    // A cell whose tile would stand outside the board area is never fair; a click there
    // (most often one that missed a control) leaves the record as it was and says why.
    if (!CellInsideBoard(row, column)) {
        status_ = "Cell (" + std::to_string(row) + ", " + std::to_string(column) + ") lies outside the board area";
        statusIsError_ = true;
        return ShowTexts();
    }
    OnCell(row, column);
}

bool LayoutEditor::CellInsideBoard(int row, int column) const {
    const GameLogic* logic = logic_.Get();
    return logic && LayoutCheck::Inside(logic->tileMesh[row][column], logic->TileSize());
}

bool LayoutEditor::CellAt(float x, float y, int& row, int& column) const {
    const GameLogic* logic = logic_.Get();
    if (!logic || logic->tileMeshRow < 2 || logic->tileMeshColumn < 2) return false;
    const platform::Vector3 origin = logic->tileMesh[0][0];
    const float cellW = logic->tileMesh[0][1].x - origin.x;
    const float cellH = origin.y - logic->tileMesh[1][0].y;
    if (cellW <= 0 || cellH <= 0) return false;
    row = static_cast<int>(std::lround((origin.y - y) / cellH));
    column = static_cast<int>(std::lround((x - origin.x) / cellW));
    return row >= 0 && row < logic->tileMeshRow && column >= 0 && column < logic->tileMeshColumn;
}

// A dot on every cell of the mesh where a tile lies inside the board area: the cells a
// click can set. The mesh's outer cells stay bare, clear of the controls around the board.
void LayoutEditor::MakeMeshDots() {
    GameLogic* logic = logic_.Get();
    platform::GameObject* root = platform::GameObject::Create("meshDots");
    for (int i = 0; i < logic->tileMeshRow; ++i) {
        for (int j = 0; j < logic->tileMeshColumn; ++j) {
            if (!CellInsideBoard(i, j)) continue;
            platform::GameObject* dot = platform::GameObject::Create("dot", root);
            dot->transform().localPosition = logic->tileMesh[i][j];
            auto* renderer = dot->AddComponent<platform::SpriteRenderer>();
            renderer->SetSprite(kMeshDot);
            renderer->sortingOrder = kMeshDotOrder;
            renderer->color = kDot;
        }
    }
}

void LayoutEditor::Rebuild() {
    GameLogic* logic = logic_.Get();
    if (!logic) return;
    if (!logic->authoredDataProblem.empty()) {
        problem_ = logic->authoredDataProblem;
        status_ = problem_, statusIsError_ = true;
        return ShowTexts();
    }
    problem_ = LayoutCheck::Problem(*logic, draft.record);
    logic->InitGameData();
    if (!draft.record.firstFloorTileList.empty()) {
        // The trial boards' and the deal's lines are the editor's business, not the log's.
        platform::LogCapture quiet;
        LayoutCheck::Generate(*logic, draft.record, draft.floors);
        // Dealt as the block's last level, with all ten faces.
        logic->playerLevel = (draft.floors - 1) * 60;
        logic->InitTileImage();
        logic->completeLevelList.clear();
    }
    status_ = problem_.empty() ? kReady : problem_;
    statusIsError_ = !problem_.empty();
    ShowTexts();
}

void LayoutEditor::ShowTexts() {
    GameLogic* logic = logic_.Get();
    std::map<int, int> perFloor;
    if (logic)
        for (const TileInfo* t : logic->tileList) ++perFloor[t->floor];
    std::string counts = std::to_string(logic ? logic->tileList.size() : 0) + " tiles";
    const char* between = "  \xC2\xB7  by floor ";
    for (const auto& [floor, n] : perFloor) counts += between + std::to_string(n), between = " / ";
    SetText(countsLine_, counts);
    SetText(statusLine_, status_);
    if (statusLine_) statusLine_->color = statusIsError_ ? kUnfair : kFair;
    SetText(ruleLabel_, "RULE: " + draft.RuleName());
    SetText(floorsLabel_, std::to_string(draft.floors) + " floors");
    SetText(editFloorLabel_, "FLOOR " + std::to_string(draft.record.isSpecial ? draft.editFloor : 1));
    if (editFloorBtn_) editFloorBtn_->interactable = draft.record.isSpecial;
    SetText(myLayoutsLabel_, std::string("MY LAYOUTS: ") + (UserLayouts::SwitchedOn(DataFolder()) ? "ON" : "OFF"));
}

void LayoutEditor::OnCell(int row, int column) {
    draft.ToggleCell(row, column);
    Rebuild();
}

void LayoutEditor::OnRuleBtnClick() {
    draft.NextRule();
    Rebuild();
}

void LayoutEditor::OnEditFloorBtnClick() {
    draft.NextEditFloor();
    ShowTexts();
}

void LayoutEditor::OnFewerFloorsBtnClick() {
    draft.AddFloors(-1);
    Rebuild();
}

void LayoutEditor::OnMoreFloorsBtnClick() {
    draft.AddFloors(1);
    Rebuild();
}

void LayoutEditor::OnClearBtnClick() {
    draft.Clear();
    Rebuild();
}

void LayoutEditor::OnSaveBtnClick() {
    GameLogic* logic = logic_.Get();
    statusIsError_ = true;
    const std::filesystem::path folder = DataFolder();
    if (!logic) {
        status_ = "Not saved: nothing can be generated here";
    } else if (!problem_.empty()) {
        status_ = "Not saved: " + problem_;
    } else if (folder.empty()) {
        status_ = "Not saved: this run keeps no files";
    } else {
        FirstFloorTilePos record = draft.record;
        // The authoring label, as the layout tool writes it: four for a layout's own floors,
        // else the highest floor the rule reaches at 7 floors, leaving out the last two
        // tiles (those that may top the count up to a multiple of three).
        int top = 1;
        if (record.isSpecial) {
            top = LayoutDraft::kSpecialFloors;
        } else {
            LayoutCheck::Problem(*logic, record);  // leaves the 7-floor board
            const std::vector<TileInfo*>& tiles = logic->tileList;
            for (size_t k = 0; k + 2 < tiles.size(); ++k) top = std::max(top, tiles[k]->floor);
        }
        record.floor = top;
        std::string said;
        bool failed = true;
        try {
            const FirstFloorTilePos saved = UserLayouts::Append(folder / UserLayouts::kFileName, record);
            said = "Saved as my layout " + std::to_string(saved.Id) + " in " + UserLayouts::kFileName;
            failed = false;
            platform::Log::Info("layout editor: saved record Id " + std::to_string(saved.Id) + " to " +
                                (folder / UserLayouts::kFileName).string());
        } catch (const std::exception& e) {
            said = std::string("Not saved: ") + e.what();
        }
        Rebuild();  // the check's trial boards replaced the preview
        status_ = said;
        statusIsError_ = failed;
    }
    if (statusIsError_) platform::Log::Info("layout editor: " + status_);
    ShowTexts();
}

void LayoutEditor::OnMyLayoutsBtnClick() {
    const std::filesystem::path folder = DataFolder();
    const bool on = !UserLayouts::SwitchedOn(folder);
    if (UserLayouts::SetSwitch(folder, on)) {
        status_ = on ? "New levels may now be dealt from my layouts" : "New levels are dealt from the game's layouts only";
        statusIsError_ = false;
    } else {
        status_ = "The switch could not be stored";
        statusIsError_ = true;
    }
    ShowTexts();
}

void LayoutEditor::OnBackBtnClick() {
    // Through the launch: it reads the stored progress again before the game scene.
    platform::Engine::Current().scenes().LoadScene("Launch");
}
