/*
 * Registers the grid cell component, which adds no behaviour here.
 */
#include "platform/ui/GridItem.h"

namespace platform {

TS_REGISTER_COMPONENT(GridItem);

}  // namespace platform
