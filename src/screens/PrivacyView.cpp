/*
 * Hides the privacy window whenever its back button, back key or main key fires.
 */
#include "screens/PrivacyView.h"

TS_REGISTER_COMPONENT(PrivacyView);

void PrivacyView::Awake() {
    backBtn = ButtonPart("backBtn");
    Wire(backBtn, &PrivacyView::OnBackBtnClick);
}

void PrivacyView::OnBackBtnClick() { BaseWindow::Instance()->HideWindow("PrivacyView"); }
