#pragma once
// The small window that shows a web address the device could not open, with a button that
// closes it; LinkOpener fills in the address.
#include "platform/core/ComponentRegistry.h"
#include "screens/GameWindow.h"

class LinkView : public GameWindow {
    TS_COMPONENT(LinkView)
public:
    platform::Button* closeBtn = nullptr;

    void Awake() override;
    void OnCloseBtnClick();

    void OnBackKey() override { OnCloseBtnClick(); }
    void OnMainKey() override { OnCloseBtnClick(); }
};
