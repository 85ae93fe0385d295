// tilestack: reads the flags, chooses a backend, loads the launch scene and runs the frame
// loop. Everything else lives in the library.
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "FrameLoop.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/DifficultySurvey.h"
#include "board/GameLogic.h"
#include "daily/DailyDate.h"
#include "daily/DailyPrinter.h"
#include "persistence/AppConst.h"
#include "platform/data/AssetFolder.h"
#include "platform/data/DataFolder.h"
#include "platform/data/DataFolderLock.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/pictures/Image.h"
#include "platform/data/Json.h"
#include "platform/core/Log.h"
#include "platform/pictures/PngFile.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Script.h"
#include "platform/data/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#ifdef __EMSCRIPTEN__
#include "WebPage.h"
#endif

namespace {

// The defaults and limits in this text are written by hand, apart from Options and ParseArgs, so a
// change there needs one here too.
constexpr const char* kUsage =
    "usage: tilestack [options]\n"
    "  --help             show this help and exit\n"
    "  --version          print the version and exit\n"
    "  --data-dir DIR     the folder for settings, save file and log (default: the per-user data\n"
    "                     folder, $XDG_DATA_HOME/tilestack/tilestack/, normally ~/.local/share/tilestack/tilestack/)\n"
    "  --seed N           seed the shared random generator (default: from the clock)\n"
    "  --headless         run without a window (needs --script, --autoplay, --print-level or --print-daily)\n"
    "  --script FILE      play the timed steps of FILE (click, key, touch, screenshot, quit)\n"
    "  --window WxH       the window's size in pixels (default: fitted to the display)\n"
    "  --scene NAME       start in scene NAME instead of the launch screen (BoardPreview: the board alone;\n"
    "                     LayoutEditor: the layout editor)\n"
    "  --autoplay N       play N levels from the stored progress by looking and clicking, like a player;\n"
    "                     headless as fast as the frames go, in a window at a pace a person can watch\n"
    "  --print-level N    with --headless: generate level N as a new game would and print its record as JSON\n"
    "  --print-daily YYYY-MM-DD  with --headless: deal that date's daily challenge and print it as JSON\n"
    "  --survey N         with --headless: play N levels of each block of 60 with the survey's player models,\n"
    "                     print the table and, with --data-dir, write survey.csv there\n"
    "  --survey-levels A-B  survey only levels A to B of each block (default 1-60)\n"
    "  --survey-daily DAYS  with --headless: play the daily boards of DAYS days from 2027-01-01 with the\n"
    "                     careful player, print its win rate and, with --data-dir, write survey.csv there\n";

// Zero in a number field, or an empty path or optional, means the flag was not given. ParseArgs
// refuses counts below 1, so a request can't be mistaken for that.
struct Options {
    bool headless = false;
    std::filesystem::path dataDir;
    std::optional<uint64_t> seed;
    std::filesystem::path script;
    std::string scene = "Launch";
    int printLevel = 0;
    std::optional<daily::DailyDate> printDaily;
    int autoplay = 0;
    int survey = 0;
    int surveyDaily = 0;
    const char* surveyLevels = "1-60";
    int windowWidth = 0;
    int windowHeight = 0;
};

// Prints one line and returns 2, so that callers can write "return Fail(...)". Failures met while
// setting up or running mostly return 1 instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tilestack: %s\n", message.c_str());
    return 2;
}

// Without its assets the program can show nothing, so it stops at once and says where it looked.
std::filesystem::path FindAssets(const char* argv0) {
    std::string tried;
    std::filesystem::path found = platform::AssetFolder::Find(argv0, &tried);
    if (found.empty()) {
        std::fprintf(stderr, "tilestack: cannot find the game's assets (looked in %s)\n", tried.c_str());
        // std::exit ends the process right here without unwinding, so callers never receive an
        // empty path and need no check of their own.
        std::exit(1);
    }
    return found;
}

// The name becomes part of a file path in Run, Scenes/NAME.json, so separators and dots are
// refused: "../x" fails at its first character. The cast is needed because isalnum is undefined
// for negative char values.
bool SceneNameIsSound(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Returns an exit code when the flags say to stop now.
std::optional<int> ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The next argument, unless it is missing or another flag ("--data-dir --headless"
        // names no folder).
        auto value = [&](const char* flag) -> const char* {
            (void)flag;
            // The index moves on only when a value is taken. A single dash still counts as a
            // value, so "--seed -5" reaches the number check and gets its message there.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return nullptr;
            return argv[++i];
        };
        if (a == "--help") {
            // Stops the parsing at once: later flags are not looked at, but a bad flag before this
            // one has already ended the program with 2.
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("tilestack %s\n", TILESTACK_VERSION);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return Fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            char* end = nullptr;
            // An empty argument needs its own test, since strtoull would read it as 0 and leave
            // end on the final null, just like a good number.
            if (!v || !*v) return Fail("--seed needs a number");
            // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE
            // would otherwise refuse a good seed.
            errno = 0;
            const unsigned long long n = std::strtoull(v, &end, 10);
            // strtoull accepts a minus sign and wraps the value, turning "-1" into
            // 18446744073709551615, so the sign is tested by hand. Trailing text such as "12x"
            // leaves end on the x.
            if (*end != '\0' || *v == '-') return Fail(std::string("--seed needs a number, not \"") + v + "\"");
            if (errno == ERANGE) return Fail(std::string("--seed ") + v + " does not fit in 64 bits");
            o.seed = n;
        } else if (a == "--script") {
            const char* v = value("--script");
            if (!v) return Fail("--script needs a file");
            o.script = v;
        } else if (a == "--scene") {
            const char* v = value("--scene");
            if (!v) return Fail("--scene needs a scene name");
            o.scene = v;
        } else if (a == "--window") {
            const char* v = value("--window");
            int w = 0, h = 0;
            char extra = 0;
            // The extra %c catches trailing text: "720x1280" converts two items and passes, while
            // "720x1280px" converts three and is refused. The limits hold for each side, 64 to
            // 8192 inclusive.
            if (!v || std::sscanf(v, "%dx%d%c", &w, &h, &extra) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
                return Fail("--window needs a size like 720x1280");
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--autoplay") {
            const char* v = value("--autoplay");
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : 0;
            // The test for a missing value comes first because end is still null then. An empty
            // argument gives 0 and a number too big for long gives the type's limit, so the range
            // test refuses both.
            if (!v || *end != '\0' || n < 1 || n > 1000000) return Fail("--autoplay needs a number of levels from 1");
            o.autoplay = static_cast<int>(n);
        } else if (a == "--survey") {
            const char* v = value("--survey");
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || *end != '\0' || n < 1 || n > 100000) return Fail("--survey needs a number of levels per block from 1");
            o.survey = static_cast<int>(n);
        } else if (a == "--survey-daily") {
            const char* v = value("--survey-daily");
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || *end != '\0' || n < 1 || n > 100000) return Fail("--survey-daily needs a number of days from 1");
            o.surveyDaily = static_cast<int>(n);
        } else if (a == "--survey-levels") {
            o.surveyLevels = value("--survey-levels");
        } else if (a == "--print-level") {
            const char* v = value("--print-level");
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || *end != '\0' || n < 1 || n > 100000) return Fail("--print-level needs a level number from 1");
            o.printLevel = static_cast<int>(n);
        } else if (a == "--print-daily") {
            const char* v = value("--print-daily");
            if (!v) return Fail("--print-daily needs a date like 2026-12-24");
            // Parse gives an empty optional for text it does not accept. Refusing that here lets
            // Run treat a filled printDaily as the request itself.
            o.printDaily = daily::DailyDate::Parse(v);
            if (!o.printDaily) return Fail(std::string("--print-daily needs a real date written YYYY-MM-DD, not \"") + v + "\"");
        } else {
            return Fail("unknown option \"" + a + "\" (see --help)");
        }
    }
    // The checks on combinations wait until all flags are read, so the order on the command line
    // does not matter: "--print-level 5 --headless" works as well as the reverse.
    if (o.printLevel && !o.headless) return Fail("--print-level needs --headless");
    if (o.printDaily && !o.headless) return Fail("--print-daily needs --headless");
    if (o.survey && !o.headless) return Fail("--survey needs --headless");
    if (o.surveyDaily && !o.headless) return Fail("--survey-daily needs --headless");
    if (o.autoplay && !o.script.empty()) return Fail("--autoplay and --script both want the mouse; choose one");
    if (o.headless && o.script.empty() && !o.printLevel && !o.printDaily && !o.autoplay && !o.survey && !o.surveyDaily)
        return Fail("--headless needs --script, --autoplay, --print-level, --print-daily or --survey");
    std::error_code ec;
    // A folder that does not exist yet passes, because Run creates it; only an existing path of
    // another kind is refused. The error_code forms keep the file system calls from throwing here.
    if (!o.dataDir.empty() && std::filesystem::exists(o.dataDir, ec) && !std::filesystem::is_directory(o.dataDir, ec))
        return Fail("--data-dir " + o.dataDir.string() + " is not a folder");
    if (!SceneNameIsSound(o.scene)) return Fail("--scene needs a scene name of letters and digits, not \"" + o.scene + "\"");
    return std::nullopt;
}

// Generates a level as a new game at that level would, touching no stored progress: no
// settings file is opened and nothing is saved.
int PrintLevel(const Options& o, const char* argv0) {
    platform::HeadlessBackend backend;
    // Seeding comes before the engine exists and the scene loads, so with --seed every draw from
    // the shared generator follows from that number.
    if (o.seed) platform::Random::Seed(*o.seed);
    else platform::Random::SeedFromClock();
    const std::filesystem::path assets = FindAssets(argv0);
    platform::Log::Info("assets from " + assets.string());
    platform::Engine engine(backend, platform::EngineOptions{assets, {}});
    if (!engine.scenes().LoadSceneNow("LevelPrinter")) return 1;
    // Runs the engine once over the freshly loaded scene, without moving game time on, before
    // GameLogic is used.
    engine.Step(0);
    AppConst::ResetToDefaults();
    // Set after the reset, so that the requested level replaces the default rather than being
    // replaced by it.
    AppConst::PlayerCompleteLevel = o.printLevel;
    GameLogic* logic = GameLogic::Instance();
    logic->CreateNewGame();
    // An empty list is how a failed generation shows, and back() below must not be called on one.
    if (logic->completeLevelList.empty()) {
        std::fprintf(stderr, "tilestack: level %d could not be generated (see the log above)\n", o.printLevel);
        return 1;
    }
    std::string json = platform::ToJson(logic->completeLevelList.back());
    json += '\n';
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

// Needs o.printDaily to be filled, which Run checks. An empty string from DailyBoardJson means
// failure, with the reason in error; the text is otherwise written as it comes, with no newline
// added.
int PrintDaily(const Options& o, const char* argv0) {
    std::string error;
    const std::string json = daily::DailyBoardJson(*o.printDaily, FindAssets(argv0), &error);
    if (json.empty()) {
        std::fprintf(stderr, "tilestack: %s\n", error.c_str());
        return 1;
    }
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

// Picks one mode, in a fixed order: a level print wins over a daily print, which wins over a
// survey. These return before the data folder is locked or the settings are opened; only what is
// left goes on to the frame loop.
int Run(const Options& o, const char* argv0) {
    if (o.printLevel) return PrintLevel(o, argv0);
    if (o.printDaily) return PrintDaily(o, argv0);
    if (o.survey || o.surveyDaily) {
        DifficultySurvey::Options survey;
        survey.levelsPerBlock = o.survey;
        survey.dailyDays = o.surveyDaily;
        // Without --seed the survey uses 1 and not the clock, so that repeated surveys start
        // alike.
        survey.seed = o.seed.value_or(1);
        survey.assets = FindAssets(argv0);
        if (!DifficultySurvey::ParseLevels(o.surveyLevels, survey)) return Fail("--survey-levels needs levels like 57-60");
        // The comma puts both actions under the one condition: without --data-dir no folder is
        // made and survey.csv is left unset.
        if (!o.dataDir.empty()) platform::Files::CreateDirectories(o.dataDir), survey.csv = o.dataDir / "survey.csv";
        return DifficultySurvey::Run(survey);
    }
    const std::filesystem::path assets = FindAssets(argv0);
    // Looked up before the backend is made, so a mistyped scene name ends with a message before a
    // window opens.
    if (!std::filesystem::exists(assets / "Scenes" / (o.scene + ".json")))
        return Fail("--scene " + o.scene + ": no such scene in " + (assets / "Scenes").string());
    // The script, backend, engine and player are on the heap so that the browser build can release
    // them and let them outlive this function. Elsewhere they go in reverse order of creation, the
    // engine before the backend it refers to.
    auto script = std::make_unique<platform::Script>();
    if (!o.script.empty()) {
        std::string error;
        if (!script->LoadFile(o.script, &error)) return Fail(error);
    }
    std::unique_ptr<platform::IBackend> backend;
    if (o.headless) {
        // ParseArgs sets width and height together, so testing the width is enough. With no
        // --window the headless screen is 720 by 1280.
        backend = std::make_unique<platform::HeadlessBackend>(
            o.windowWidth ? platform::Vector2Int{o.windowWidth, o.windowHeight} : platform::Vector2Int{720, 1280});
    } else {
        try {
            platform::SdlOptions sdl;
            sdl.windowWidth = o.windowWidth;
            sdl.windowHeight = o.windowHeight;
            backend = std::make_unique<platform::SdlBackend>(sdl);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tilestack: no window: %s\n", e.what());
            return 1;
        }
    }
    // The folder must exist before it can be locked, and the log and settings files are opened in
    // it after that.
    const std::filesystem::path data = o.dataDir.empty() ? platform::DefaultDataFolder() : o.dataDir;
    try {
        platform::Files::CreateDirectories(data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tilestack: cannot use the data folder: %s\n", e.what());
        return 1;
    }
#ifndef __EMSCRIPTEN__
    // Before anything in the folder is read or written: a second copy of the game on it
    // would write its own progress over this one's.
    platform::DataFolderLock lock;
    // The lock object lives until Run returns. As it is declared before the engine, it also
    // outlives the engine and the loop, so keep it above them.
    std::string lockError;
    switch (lock.Acquire(data, &lockError)) {
        case platform::DataFolderLock::Result::HeldElsewhere:
            std::fprintf(stderr, "tilestack: tilestack is already running with this data folder (%s)\n", data.string().c_str());
            return 2;
        case platform::DataFolderLock::Result::Failed:
            // A read-only folder cannot be locked nor written; the game still plays from it.
            std::fprintf(stderr, "tilestack: the data folder cannot be locked (%s); going on without the lock\n",
                         lockError.c_str());
            break;
        case platform::DataFolderLock::Result::Held:
            break;
    }
    // In the browser the data folder is copied to the page's storage on every save: the
    // log stays in the console there.
    platform::Log::OpenFile(data / "tilestack.log");
#endif
    // Written only now so that the line can reach the log file, which is opened just above in the
    // desktop build.
    platform::Log::Info("assets from " + assets.string());
    if (o.seed) platform::Random::Seed(*o.seed);
    else platform::Random::SeedFromClock();
    // Opened before the engine is built and the scene loaded, so that code running during the load
    // already finds the stored values.
    platform::Settings::Shared().Open(data / "settings.json");

    auto engine = std::make_unique<platform::Engine>(*backend, platform::EngineOptions{assets, data});
    if (!engine->scenes().LoadSceneNow(o.scene)) {
        std::fprintf(stderr, "tilestack: the scene \"%s\" could not be loaded (see the log)\n", o.scene.c_str());
        return 1;
    }

    // With a script or the autoplay player, game time steps by a fixed frame so runs repeat
    // exactly; a window still paces the frames to real time so a person can watch.
    auto player = std::make_unique<std::optional<AutoPlayer>>();
    // FrameLoop refers to the optional itself, not to a player in it, so the page can put one in
    // later. Without --seed the player gets 1 while the shared generator is seeded from the clock,
    // so the deals still differ between runs.
    if (o.autoplay) player->emplace(AutoPlayer::Options{o.autoplay, o.seed.value_or(1), stdout});
    FrameLoop::Options loopOptions;
    loopOptions.headless = o.headless;
    // Decided once, here: a player put in later by the page does not switch the loop to fixed
    // steps.
    loopOptions.fixedStep = !o.script.empty() || player->has_value();
    // The first getenv guards the second, as a std::string must not be built from null. SDL's
    // dummy driver shows no window, so a fixed-step run on it is not held to real time and goes as
    // fast as it can.
    loopOptions.paced = !o.headless && !(std::getenv("SDL_VIDEODRIVER") && std::string(std::getenv("SDL_VIDEODRIVER")) == "dummy");
#ifdef __EMSCRIPTEN__
    // The page calls the frames after main has returned, so what they use lives as long
    // as the page does.
    loopOptions.sleeps = false;
    // A finished player must not end the game here, as the page goes on and may still ask for its
    // state.
    loopOptions.quitWhenPlayed = false;
    auto* loop = new FrameLoop(*engine, *script, *player, loopOptions);
    WebPage::Run(*loop, *player, o.seed.value_or(1));
    (void)engine.release(), (void)backend.release(), (void)script.release(), (void)player.release();
#else
    FrameLoop loop(*engine, *script, *player, loopOptions);
    while (loop.Frame()) {
        // Looked at after each frame that wants another. Returning from here passes over
        // loop.Close(), so neither the close listeners nor the settings flush run.
        if (!engine->fatal().empty()) {
            // Stopped before any level is dealt: nothing is saved, recorded or paid.
            std::fprintf(stderr, "tilestack: cannot play: %s\n", engine->fatal().c_str());
            return 1;
        }
    }
    loop.Close();
#endif
    // In the browser this is reached while the game is still to be played: Run has only handed
    // over the frame callback.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // A filled code ends the program, and it may be 0, as after --help; the test is for its
    // presence, not its value.
    if (auto code = ParseArgs(argc, argv, o)) return *code;
    // Whatever could not be set up (a damaged font, a folder that cannot be made) ends
    // with one line saying so, not an abort.
    try {
        return Run(o, argv[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tilestack: cannot run: %s\n", e.what());
        return 1;
    }
}
