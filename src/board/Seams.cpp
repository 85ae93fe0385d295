// Placeholders for operations whose subsystems land separately. Each is a weak
// definition: the real one, wherever it is linked in, replaces it. Remove an entry once
// its subsystem is in.
#include "board/GameLogic.h"
#include "screens/GameView.h"

#define TS_SEAM __attribute__((weak))

TS_SEAM void GameLogic::PeriodicSave() {}
TS_SEAM void GameLogic::LoadLevelRecords() {}
TS_SEAM void GameLogic::SaveCurLevelTotalTiles() {}
