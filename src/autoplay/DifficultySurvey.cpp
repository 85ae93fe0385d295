/*
 * Runs a survey from start to exit code. Run makes a scratch save folder and gives it to Play,
 * which brings a headless engine to the game's home page and then either hands over to PlayDailies
 * or loops over block, level and player model. Both paths leave the playing to SurveyPlayer and
 * only collect what it returns, as a table or summary and an optional CSV. The engine must have
 * passed SurveyPlayer::Prepare before a level starts, and a level that never ended is counted as a
 * failure, while a lost one is a normal result.
 */
#include "autoplay/DifficultySurvey.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>

#include "autoplay/SurveyPlayer.h"
#include "autoplay/SurveyReport.h"
#include "daily/DailyDate.h"
#include "persistence/AppConst.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "screens/DailyView.h"

namespace {
// Play goes through these for each seed before it moves to the next, so a level's results for the
// models stand side by side.
constexpr SurveyModel kModels[] = {SurveyModel::Careful, SurveyModel::CarefulWithProps, SurveyModel::Casual};
}

bool DifficultySurvey::ParseLevels(const char* text, Options& o) {
    int from = 0, to = 0;
    char extra = 0;
    // The trailing %c is there to fail: "57-60" fills two fields and passes, "57-60x" fills three
    // and "57" only one, so both are refused. The options are written after this check, so a
    // refused text leaves them as they were.
    if (!text || std::sscanf(text, "%d-%d%c", &from, &to, &extra) != 2 || from < 1 || to > 60 || from > to) return false;
    o.firstInBlock = from;
    o.lastInBlock = to;
    return true;
}

int DifficultySurvey::Run(const Options& o) {
    // The game saves what it plays; the survey's saves go to a folder of its own, removed
    // at the end, never to a player's data folder.
    std::error_code ec;
    // The process id in the name keeps surveys that run at the same time out of each other's
    // saves.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path(ec) / ("tilestack-survey-" + std::to_string(::getpid()));
    // create_directories returns false for a folder that already exists, so a leftover of the same
    // name has to go first or the run would stop below.
    std::filesystem::remove_all(scratch, ec);
    if (!std::filesystem::create_directories(scratch, ec)) {
        std::fprintf(stderr, "survey: cannot make a scratch folder %s\n", scratch.string().c_str());
        return 1;
    }
    // Play's engine is local to it and gone when it returns, so the folder is removed only after
    // the engine has finished with it.
    const int code = Play(o, scratch);
    std::filesystem::remove_all(scratch, ec);
    return code;
}

int DifficultySurvey::PlayDailies(const Options& o, platform::Engine& engine) {
    platform::LogCapture quiet;
    int failures = 0, won = 0, played = 0, fellBack = 0;
    size_t mostStates = 0;
    std::string lines = "day,seed,layout,floors,faces,tiles,uncovered,solver_states,won,seconds_left\n";
    const DailyView* view = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    for (int32_t d = 0; d < o.dailyDays; ++d) {
        const daily::DailyDate date = daily::DailyDate::FromDayNumber(o.firstDay + d);
        const SurveyLevel result = SurveyPlayer::PlayDaily(engine, o.firstDay + d);
        // Drops the captured log after each board, so that a long run does not pile it up.
        quiet.Clear();
        // A board is only ever dealt once the solver has proven it; one not dealt never
        // reaches its result and counts as a failure of the run.
        if (!result.finished || !view || !view->Deal().dealt) {
            ++failures;
            std::fprintf(stderr, "survey: the daily board of %s was not proven or never reached its result\n",
                         date.ToString().c_str());
            continue;
        }
        // The view holds the deal of the day just played, so its figures are read here, before the
        // next turn of the loop plays another day.
        const daily::DailyDeal& deal = view->Deal();
        ++played;
        won += result.won ? 1 : 0;
        // Index 0 is the day's first seed; a higher one means the board came from a later seed.
        fellBack += deal.seedIndex > 0 ? 1 : 0;
        mostStates = std::max<size_t>(mostStates, deal.solverStates);
        // Only finished days get a line, in the column order of the header above. Seconds are cut
        // to whole ones: 41.9 is written as 41.
        lines += date.ToString() + "," + std::to_string(deal.seedIndex) + "," + std::to_string(result.record) + "," +
                 std::to_string(deal.floors) + "," + std::to_string(deal.faces) + "," + std::to_string(result.tiles) + "," +
                 std::to_string(result.uncovered) + "," + std::to_string(deal.solverStates) + "," + (result.won ? "1" : "0") +
                 "," + std::to_string(static_cast<int>(result.secondsLeft)) + "\n";
        if ((d + 1) % 50 == 0) std::fprintf(stderr, "survey: %d daily boards played\n", d + 1);
    }
    if (o.out) {
        std::fprintf(o.out, "daily boards from %s: %d of %d proven by the solver (%d from a later seed of their day, at most %zu states a proof)\n",
                     daily::DailyDate::FromDayNumber(o.firstDay).ToString().c_str(), played, o.dailyDays, fellBack, mostStates);
        // With no board played the rate is given as 0.0 instead of dividing by zero.
        std::fprintf(o.out, "careful player without props: %d won of %d (%.1f %%)\n", won, played,
                     played ? 100.0 * won / played : 0.0);
    }
    if (!o.csv.empty()) platform::Files::WriteAtomic(o.csv, lines);
    return failures ? 1 : 0;
}

int DifficultySurvey::Play(const Options& o, const std::filesystem::path& scratch) {
    // The engine is built on the backend, so the backend is declared first and destroyed last.
    platform::HeadlessBackend backend;
    platform::Engine engine(backend, platform::EngineOptions{o.assets, scratch});
    AppConst::ResetToDefaults();
    int failures = 0;
    SurveyReport report;
    {
        // Generation logs thousands of lines a level; the survey's own lines are what count.
        platform::LogCapture quiet;
        if (!engine.scenes().LoadSceneNow("Game") || !SurveyPlayer::Prepare(engine)) {
            std::fprintf(stderr, "survey: the game scene did not reach its home page\n");
            return 1;
        }
        if (o.dailyDays > 0) return PlayDailies(o, engine);
        for (int32_t block = 0; block < o.blocks; ++block) {
            for (int32_t k = 0; k < o.levelsPerBlock; ++k) {
                const int32_t span = o.lastInBlock - o.firstInBlock + 1;
                // When levelsPerBlock exceeds the span, k wraps round and levels repeat. With
                // levels 57 to 60 the span is 4, so block 2 and k = 5 give 2 * 60 + 57 + 5 % 4 =
                // 178.
                const int32_t level = block * 60 + o.firstInBlock + k % span;
                // Built from k and not from the level, so a repeated level gets a new seed. With
                // o.seed = 1, block 2 and k = 5 it is 1000003 + 200000 + 5 = 1200008. The model
                // has no part in it, or the models would not be compared on the same boards.
                const uint64_t seed = o.seed * 1000003u + static_cast<uint64_t>(block) * 100000u + static_cast<uint64_t>(k);
                for (SurveyModel model : kModels) {
                    const SurveyLevel played = SurveyPlayer::Play(engine, model, level, seed);
                    quiet.Clear();
                    if (!played.finished) {
                        ++failures;
                        std::fprintf(stderr, "survey: level %d (%s) never reached its result\n", level,
                                     SurveyReport::NameOf(model));
                        // A level that got stuck may have left the game away from its home page.
                        // Prepare waits for the start button to come back; without it no further
                        // level could start, so the run ends here with no report.
                        if (!SurveyPlayer::Prepare(engine)) return 1;
                        continue;
                    }
                    report.Add(played);
                }
            }
            std::fprintf(stderr, "survey: block %d done (%zu levels played)\n", block + 1, report.levels().size());
        }
    }
    if (o.out) std::fputs(report.Table().c_str(), o.out);
    if (!o.csv.empty()) platform::Files::WriteAtomic(o.csv, report.Csv());
    return failures ? 1 : 0;
}
