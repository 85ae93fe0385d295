#pragma once
// Sits on the result window and tells the statistics of each result it shows: the level
// and its stars (none for a loss), read from the game controller as the window opens.
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

class ResultTally : public platform::Component {
    TS_COMPONENT(ResultTally)
public:
    void OnEnable() override;
};
