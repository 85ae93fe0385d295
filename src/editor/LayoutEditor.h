#pragma once
// The layout editor (tilestack --scene LayoutEditor, or the home page's button on the
// desktop): a click on a cell of the tile mesh sets or clears it on the floor being edited,
// the controls pick the rule for the floors above (or a special layout's own floors 2 to 4)
// and the floors the preview builds, and the board shows at once what the game's own
// generation and dealing make of it. Every change is checked as the authored layouts are
// (LayoutCheck); a record that passes can be saved to the player's layouts file, and the
// "my layouts" switch lets the campaign deal from those records too.
//
// The scene's game controller only generates here: it is switched off as the scene starts,
// so it never reads or writes the player's save, and the editor lays out its mesh itself.
#include <string>
#include <vector>

#include "editor/LayoutDraft.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
class GameLogic;

class LayoutEditor : public platform::Component {
    TS_COMPONENT(LayoutEditor)
public:
    LayoutDraft draft;

    void Awake() override;
    void Start() override;
    void Update() override;

    // What the controls do (also the keys' and the tests' way in).
    void OnCell(int row, int column);
    void OnRuleBtnClick();
    void OnEditFloorBtnClick();
    void OnFewerFloorsBtnClick();
    void OnMoreFloorsBtnClick();
    void OnClearBtnClick();
    void OnSaveBtnClick();
    void OnMyLayoutsBtnClick();
    void OnBackBtnClick();

    // The mesh cell nearest to a world point, or false when it lies off the mesh.
    bool CellAt(float x, float y, int& row, int& column) const;
    // Whether a tile on that cell of the mesh lies wholly inside the board area.
    bool CellInsideBoard(int row, int column) const;
    // Why the draft cannot be saved, or empty; what the status line says.
    const std::string& problem() const { return problem_; }
    const std::string& status() const { return status_; }

private:
    void Rebuild();
    void ShowTexts();
    void MakeMeshDots();
    platform::Button* Wire(const char* name, void (LayoutEditor::*handler)());

    platform::Ref<GameLogic> logic_;
    std::string problem_;
    std::string status_;
    bool statusIsError_ = false;
    platform::Text* ruleLabel_ = nullptr;
    platform::Text* floorsLabel_ = nullptr;
    platform::Text* editFloorLabel_ = nullptr;
    platform::Text* countsLine_ = nullptr;
    platform::Text* statusLine_ = nullptr;
    platform::Text* myLayoutsLabel_ = nullptr;
    platform::Button* editFloorBtn_ = nullptr;
};
