#pragma once
// The gesture record of one finger on a touch screen.
#include "input/PointerActionInfo.h"

struct TouchInfo : PointerActionInfo {
    int touchId = 0;  // the platform's finger id of the touch that made the record
};
