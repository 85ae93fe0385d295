#include "board/BoardPreview.h"

#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "platform/data/Settings.h"

TS_REGISTER_COMPONENT(BoardPreview);

void BoardPreview::Update() {
    // The controller's Start (slots and mesh) has run by the first Update of the frame.
    if (dealt_) return;
    dealt_ = true;
    // The stored progress decides the level and the lesson, as the launch would read it.
    AppConstKeys::ReadAll(platform::Settings::Shared());
    if (AppConst::PlayerCompleteLevel < 1) AppConst::PlayerCompleteLevel = 1;
    GameLogic::Instance()->CreateNewGame();
}
