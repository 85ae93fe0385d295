#pragma once
// One cell of a grid view. Cells are made from named cell templates and reused for other
// indices as the grid scrolls, so a cell's content is whatever its provider last set.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

namespace platform {

class GridItem : public Component {
    TS_COMPONENT(GridItem)
public:
    // The provider's one-time set-up of this cell has run (cells are reused, set-up is not repeated).
    bool IsInitHandlerCalled = false;
    // The index the cell shows now; -1 while it waits for reuse.
    int ItemIndex = -1;

    const std::string& templateName() const { return templateName_; }

private:
    friend class GridView;
    std::string templateName_;
};

}  // namespace platform
