#pragma once
// One gesture notification (pressed, tapped, dragged, ...): the engine's listener list, whose
// listeners get the finger's record.
#include "platform/core/Event.h"

struct PointerActionInfo;

using GestureEvent = platform::Event<PointerActionInfo&>;
