/*
 * Binds the close button and hides the window under the name LinkOpener holds for it.
 */
#include "screens/LinkView.h"

#include "widgets/LinkOpener.h"

TS_REGISTER_COMPONENT(LinkView);

void LinkView::Awake() {
    closeBtn = ButtonPart("closeBtn");
    Wire(closeBtn, &LinkView::OnCloseBtnClick);
}

void LinkView::OnCloseBtnClick() { BaseWindow::Instance()->HideWindow(LinkOpener::kWindow); }
