// Stand-ins for what the screens provide, until they land; weak, so the real definitions
// replace them. Remove an entry once its owner is in.
#include "screens/GameView.h"

