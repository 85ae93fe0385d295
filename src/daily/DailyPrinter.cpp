/*
 * Deals one date's board on a headless engine and returns it as one line of JSON. Scene loading,
 * one engine step, dealing and conversion run in that order, and a failed load or deal ends the
 * run early with an empty string.
 */
#include "daily/DailyPrinter.h"

#include "board/GameLogic.h"
#include "daily/DailyBoard.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/data/Json.h"
#include "platform/headless/HeadlessBackend.h"

namespace daily {

std::string DailyBoardJson(const DailyDate& date, const std::filesystem::path& assets, std::string* error) {
    platform::HeadlessBackend backend;
    platform::Engine engine(backend, platform::EngineOptions{assets, {}});
    if (!engine.scenes().LoadSceneNow("LevelPrinter")) {
        if (error) *error = "the board scene could not be loaded";
        return {};
    }
    engine.Step(0);
    GameLogic* logic = GameLogic::Instance();
    // A refusal comes back in the deal's own problem text, which is passed on together with the
    // date.
    const DailyDeal deal = DealDailyBoard(*logic, date);
    if (!deal.dealt) {
        if (error) *error = "the daily board of " + date.ToString() + " could not be dealt: " + deal.problem;
        return {};
    }
    LevelInfoToSave record = DailyRecordOfBoard(*logic, date);
    std::string json = platform::ToJson(record);
    json += '\n';
    return json;
}

}  // namespace daily
