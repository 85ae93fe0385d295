// The crash-and-restart soak: the built program plays level after level with the autoplay
// player while it is killed (SIGKILL, no goodbye) at random moments and started again, over
// twenty times and a hundred levels. After every kill the stored state must stand on its
// own: the settings and the save file read back, the records match the progress, the
// level in play keeps every tile in one place, and no more play is lost than the game's
// periodic save allows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "persistence/Save.h"
#include "platform/data/Settings.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct LevelLine {
    int level = 0;
    bool won = false;
    float clock = 0;
    double wall = 0;  // seconds since the run started, when the line arrived
};

struct KilledRun {
    std::vector<LevelLine> levels;
    int status = 0;
    bool timedOut = false;
};

std::optional<LevelLine> ParseLine(const std::string& line) {
    LevelLine l;
    char result[8] = {};
    if (std::sscanf(line.c_str(), "level=%d tiles=%*d result=%7s stars=%*d seconds=%*f taps=%*d props=%*d clock=%f",
                    &l.level, result, &l.clock) != 3)
        return std::nullopt;
    l.won = std::string(result) == "won";
    return l;
}

// Starts the program, reads its level lines and kills it `extraMs` after the
// `killAfter`-th one; a program silent for a minute is killed and reported.
KilledRun PlayAndKill(const fs::path& dir, int seed, size_t killAfter, int extraMs) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const std::string seedText = std::to_string(seed);
    const std::string errFile = (dir / ("run-" + seedText + ".err")).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, 2);
        ::close(out[0]);
        ::execl(TILESTACK_BINARY, TILESTACK_BINARY, "--headless", "--autoplay", "100000", "--seed", seedText.c_str(),
                "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    using Clock = std::chrono::steady_clock;
    KilledRun run;
    std::string pending;
    std::optional<Clock::time_point> killAt;
    const Clock::time_point started = Clock::now();
    Clock::time_point lastOutput = started;
    for (bool open = true; open;) {
        const auto now = Clock::now();
        if (killAt && now >= *killAt) break;
        if (now - lastOutput > std::chrono::seconds(60)) {
            run.timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) open = false;
        if (n > 0) pending.append(buf, static_cast<size_t>(n));
        lastOutput = Clock::now();
        for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1))
            if (auto line = ParseLine(pending.substr(0, eol))) {
                line->wall = std::chrono::duration<double>(Clock::now() - started).count();
                run.levels.push_back(*line);
                if (run.levels.size() == killAfter) killAt = Clock::now() + std::chrono::milliseconds(extraMs);
            }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
    ::close(out[0]);
    return run;
}

struct Stored {
    int completeLevel = 0;
    std::vector<LevelInfoToSave> records;
};

// Reads a copy of the settings, so a damaged file is reported, not moved aside under the game.
Stored CheckStore(const fs::path& dir, const fs::path& scratch, int previousLevel) {
    Stored s;
    const fs::path settingsFile = dir / "settings.json";
    if (!fs::exists(settingsFile)) return s;
    fs::copy_file(settingsFile, scratch / "settings.json", fs::copy_options::overwrite_existing);
    platform::Settings settings;
    settings.Open(scratch / "settings.json");
    EXPECT_TRUE(fs::exists(scratch / "settings.json")) << "the stored settings do not read back";
    s.completeLevel = settings.GetInt("AppConst.PlayerCompleteLevel", 1);
    EXPECT_GE(s.completeLevel, previousLevel) << "the newest level moved backwards";
    for (const char* key : {"AppConst.TotalCurrencyCount", "AppConst.HintCount", "AppConst.BackstepCount",
                            "AppConst.RefreshCount"})
        EXPECT_GE(settings.GetInt(key, 0), 0) << key;
    const std::string path = settings.GetString("AppConst.PlayerCompleteLevelData", "");
    if (path.empty()) return s;
    std::optional<Save> save;
    EXPECT_NO_THROW(save = Save::LoadPlayerData(path)) << "the save file does not decode";
    if (!save) return s;
    s.records = save->playerCompleteLevel;
    const int n = static_cast<int>(s.records.size());
    // A new level's layout is written at once, the progress with the next periodic save, so
    // the file may hold the level after the stored newest one; never two.
    EXPECT_TRUE(n >= s.completeLevel - 1 && n <= s.completeLevel + 1)
        << n << " level records for newest level " << s.completeLevel;
    for (int i = 0; i < n; ++i) EXPECT_EQ(s.records[static_cast<size_t>(i)].levelId, i + 1);
    return s;
}

// The snapshot of the level in play: every tile of its layout is on the board, in the box
// or merged away with two others, never in two places.
void CheckSnapshot(const LevelInfoToSave& record) {
    if (record.remainTileList.empty() && record.boxedTileList.empty()) return;
    std::set<int> layout, seen;
    for (const auto& t : record.totalTileList) layout.insert(t.tileID);
    for (const auto* list : {&record.remainTileList, &record.boxedTileList})
        for (const auto& t : *list) {
            EXPECT_TRUE(layout.count(t.tileID)) << "tile " << t.tileID << " of level " << record.levelId << " is not in its layout";
            EXPECT_TRUE(seen.insert(t.tileID).second) << "tile " << t.tileID << " of level " << record.levelId << " is in two places";
        }
    // The box holds seven slots, but for the 0.8 s until a landing's merge check a few more
    // can stand in it: a resurrect's hint into a full box, or a face already in the box
    // tapped in before the full-box test. More than that would be tiles in two places.
    EXPECT_LE(record.boxedTileList.size(), 7u + 3u) << "level " << record.levelId;
    EXPECT_EQ((layout.size() - seen.size()) % 3, 0u) << "level " << record.levelId << " lost tiles outside a merge";
}

// The game's own account of its periodic saves, from its log: when each was taken (game
// time, and the newest level it holds) and which of them reached the disk.
struct SaveMoments {
    std::vector<std::pair<float, int>> taken;
    std::vector<int> stored;
    int failed = 0;
};

SaveMoments ReadSaveMoments(const fs::path& log) {
    SaveMoments m;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        float clock = 0;
        int level = 0;
        const size_t at = line.find("periodic save ");
        const char* text = at == std::string::npos ? "" : line.c_str() + at;
        if (std::sscanf(text, "periodic save at game time %f: newest level %d", &clock, &level) == 2)
            m.taken.emplace_back(clock, level);
        else if (std::sscanf(text, "periodic save stored: newest level %d", &level) == 1)
            m.stored.push_back(level);
        else if (line.find("the stored settings wait for the next save") != std::string::npos ||
                 line.find("settings not saved") != std::string::npos)
            ++m.failed;
    }
    return m;
}

// The game saves every ten seconds of play, so a stop loses at most the last ten seconds.
// The loss is measured in game time against the saves the game says it made, so neither a
// slow disk nor a fast machine moves the bound: a save is taken every ten seconds, the last
// one the game says it stored is what the settings hold, and every level won ten seconds
// before that save was taken (its result window long left) is kept.
constexpr float kSaveSeconds = 10.0f;

void CheckSaveMoments(const fs::path& log, const KilledRun& run, int storedLevel) {
    const SaveMoments m = ReadSaveMoments(log);
    constexpr float kFrames = 2.0f / 60;  // the timer counts whole frames
    constexpr float kLogResolution = 0.01f;  // the log spells game time in hundredths, each rounded
    for (size_t k = 1; k < m.taken.size(); ++k)
        EXPECT_LE(m.taken[k].first - m.taken[k - 1].first, kSaveSeconds + kFrames + kLogResolution)
            << "no save between " << m.taken[k - 1].first << " and " << m.taken[k].first << "; see " << log;
    // A write that failed says so without naming its save, so the stored saves can no
    // longer be matched to the moments they were taken.
    if (m.stored.empty() || m.failed > 0) return;
    ASSERT_LE(m.stored.size(), m.taken.size()) << log;
    // Writes land in the order they were asked for.
    const auto [takenAt, level] = m.taken[m.stored.size() - 1];
    EXPECT_EQ(m.stored.back(), level) << log;
    EXPECT_GE(storedLevel, m.stored.back()) << "the game said it stored level " << m.stored.back() << "; see " << log;
    for (const LevelLine& l : run.levels)
        if (l.won && l.clock + kSaveSeconds <= takenAt) {
            EXPECT_GT(storedLevel, l.level) << "lost the win of level " << l.level << " at " << l.clock
                                            << " although the save taken at " << takenAt << " was stored";
        }
}

}  // namespace

TEST(AutoplaySoak, KilledAtRandomTheStoredGameHoldsAndLosesAtMostTenSeconds) {
    tilestack_test::TempFolder dir{"soak"};
    tilestack_test::TempFolder scratch{"soak-read"};
    std::mt19937 random(20240);
    int storedLevel = 1;
    size_t levelsPlayed = 0;
    int restarts = 0;
    for (int seed = 1; (levelsPlayed < 100 || restarts < 20) && seed <= 80; ++seed) {
        const size_t killAfter = 1 + random() % 8;
        const int extraMs = static_cast<int>(random() % 400);
        const KilledRun run = PlayAndKill(dir.Path(), seed, killAfter, extraMs);
        ++restarts;
        ASSERT_FALSE(run.timedOut) << "run " << seed << " stopped printing levels";
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "run " << seed << " ended by itself (status " << run.status << "); see " << dir.Path() << "/run-" << seed << ".err";
        if (!run.levels.empty()) {
            EXPECT_EQ(run.levels.front().level, storedLevel) << "run " << seed << " did not resume the stored level";
        }
        levelsPlayed += run.levels.size();

        const Stored stored = CheckStore(dir.Path(), scratch.Path(), storedLevel);
        if (!stored.records.empty()) CheckSnapshot(stored.records.back());
        CheckSaveMoments(dir.Path() / ("run-" + std::to_string(seed) + ".err"), run, stored.completeLevel);
        storedLevel = stored.completeLevel;
        if (HasFailure()) break;
    }
    EXPECT_GE(restarts, 20);
    EXPECT_GE(levelsPlayed, 100u);
}

namespace {

// The level numbers of the save file in the data folder's own Save/, read without the
// settings (which the rounds below damage on purpose).
std::vector<int> SavedLevels(const fs::path& dir) {
    std::vector<int> ids;
    const fs::path file = dir / "Save" / "GameData.sav";
    if (!fs::exists(file)) return ids;
    std::optional<Save> save;
    EXPECT_NO_THROW(save = Save::LoadPlayerData(file.string())) << "the save file does not decode";
    if (save)
        for (const LevelInfoToSave& r : save->playerCompleteLevel) ids.push_back(r.levelId);
    return ids;
}

}  // namespace

// Between kills the settings file is damaged in turn (garbage, empty, cut short): the game
// keeps it aside and goes on from the save file, so the history never shrinks.
TEST(AutoplaySoak, ADamagedSettingsFileBetweenKillsLosesNoLevel) {
    tilestack_test::TempFolder dir{"soak-settings"};
    const std::string damage[] = {"\xff{{ garbage", "", "{\"ints\":{\"AppConst.PlayerCompleteLevel\":"};
    size_t before = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const KilledRun run = PlayAndKill(dir.Path(), seed, 2 + seed % 3, 300);
        ASSERT_FALSE(run.timedOut);
        const std::vector<int> levels = SavedLevels(dir.Path());
        EXPECT_GE(levels.size(), before) << "the history shrank";
        for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], static_cast<int>(i) + 1);
        before = levels.size();
        if (seed % 2 == 1) std::ofstream(dir.Path() / "settings.json", std::ios::trunc) << damage[(seed / 2) % 3];
        if (HasFailure()) break;
    }
    EXPECT_GE(before, 4u);
}

// Two copies started on one data folder: the second refuses at once and the first plays on
// untouched.
TEST(AutoplaySoak, ASecondCopyOnTheSameFolderRefusesWhileTheFirstPlays) {
    tilestack_test::TempFolder dir{"soak-twice"};
    const pid_t first = ::fork();
    if (first == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(TILESTACK_BINARY, TILESTACK_BINARY, "--headless", "--autoplay", "100000", "--seed", "5", "--data-dir",
                dir.Path().c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The first holds the folder once its log exists.
    for (int i = 0; i < 500 && !fs::exists(dir.Path() / "tilestack.log"); ++i) ::usleep(10000);
    const std::string cmd = std::string(TILESTACK_BINARY) + " --headless --autoplay 3 --seed 6 --data-dir '" +
                            dir.Path().string() + "' 2>&1";
    std::string output;
    int status = -1;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[512];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
        status = ::pclose(p);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << output;
    EXPECT_NE(output.find("tilestack is already running with this data folder"), std::string::npos) << output;
    int firstStatus = 0;
    EXPECT_EQ(::waitpid(first, &firstStatus, WNOHANG), 0) << "the first copy stopped";
    ::kill(first, SIGKILL);
    ::waitpid(first, &firstStatus, 0);
}
