/*
 * Registers the window class as a component, with no behaviour added.
 */
#include "screens/GuideView.h"

TS_REGISTER_COMPONENT(GuideView);
