/*
 * Turns this frame's key presses into calls on whatever is in front. Update reads the keys first,
 * then TopWindow picks the active window with the highest canvas order, and that window alone gets
 * the input. With no window open, PlayingView gives the game screen, whose button handlers are
 * called directly.
 */
#include "screens/DesktopKeys.h"

#include "board/GameLogic.h"
#include "framework/BaseWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "screens/GameView.h"
#include "screens/GameWindow.h"

TS_REGISTER_COMPONENT(DesktopKeys);

namespace {
using platform::Input;

// Whether the player is on the game screen with nothing over it.
GameView* PlayingView() {
    GameView* view = GameView::Of(*GameLogic::Instance());
    if (!view || !view->gameView || !view->gameView->activeInHierarchy()) return nullptr;
    return view;
}
}  // namespace

GameWindow* DesktopKeys::TopWindow() {
    GameWindow* top = nullptr;
    int topOrder = 0;
    for (const auto& [name, window] : BaseWindow::Instance()->m_DicWindows) {
        if (!window || !window->activeInHierarchy()) continue;
        GameWindow* w = window->GetComponent<GameWindow>();
        if (!w) continue;
        const platform::Canvas* canvas = window->GetComponent<platform::Canvas>();
        const int order = canvas ? canvas->sortingOrder : 0;
        // The first candidate is taken whatever its order, so a lone window at -1 still wins over
        // the starting 0. On a tie the strict comparison keeps the window met first.
        if (!top || order > topOrder) {
            top = w;
            topOrder = order;
        }
    }
    return top;
}

void DesktopKeys::Update() {
    const bool escape = Input::GetKeyDown("Escape");
    const bool enter = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter");
    const bool hint = Input::GetKeyDown("H");
    const bool backstep = Input::GetKeyDown("Z") || Input::GetKeyDown("Backspace");
    const bool refresh = Input::GetKeyDown("R");
    if (!escape && !enter && !hint && !backstep && !refresh) return;
    // An open window swallows H, Z and R too, so no prop is spent behind it.
    if (GameWindow* window = TopWindow()) {
        if (escape) window->OnBackKey();
        else if (enter) window->OnMainKey();
        return;
    }
    GameView* view = PlayingView();
    if (!view) return;
    if (escape) view->OnPauseGameBtnClick();
    else if (hint) view->OnHintBtnClick();
    else if (backstep) view->OnBackstepBtnClick();
    else if (refresh) view->OnRefreshBtnClick();
}
