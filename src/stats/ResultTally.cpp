/*
 * Records the level and its stars whenever its object is enabled, if both recorder and game logic
 * exist.
 */
#include "stats/ResultTally.h"

#include "board/GameLogic.h"
#include "stats/StatsRecorder.h"

TS_REGISTER_COMPONENT(ResultTally);

void ResultTally::OnEnable() {
    StatsRecorder* recorder = StatsRecorder::Find();
    GameLogic* logic = GameLogic::Instance();
    if (recorder && logic) recorder->RecordResult(logic->playerLevel, logic->gameStar);
}
