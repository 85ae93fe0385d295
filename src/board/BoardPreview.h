#pragma once
// A designer's view of the board alone: deals a new level at the stored level as soon as
// the scene starts, with no pages or windows around it (tilestack --scene BoardPreview).
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

class BoardPreview : public platform::Component {
    TS_COMPONENT(BoardPreview)
public:
    void Update() override;

private:
    bool dealt_ = false;
};
