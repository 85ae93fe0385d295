// tilestack: reads the flags, chooses a backend, loads the launch scene and runs the frame
// loop. Everything else lives in the library.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FrameLoop.h"
#include "autoplay/AutoPlayer.h"
#include "board/GameLogic.h"
#include "persistence/AppConst.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PngFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Script.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#ifdef __EMSCRIPTEN__
#include "WebPage.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: tilestack [options]\n"
    "  --help             show this help and exit\n"
    "  --version          print the version and exit\n"
    "  --data-dir DIR     the folder for settings, save file and log (default: the per-user data folder)\n"
    "  --seed N           seed the shared random generator (default: from the clock)\n"
    "  --headless         run without a window (needs --script, --autoplay or --print-level)\n"
    "  --script FILE      play the timed steps of FILE (click, key, touch, screenshot, quit)\n"
    "  --window WxH       the window's size in pixels (default: fitted to the display)\n"
    "  --scene NAME       start in scene NAME instead of the launch screen (BoardPreview: the board alone)\n"
    "  --autoplay N       play N levels from the stored progress by looking and clicking, like a player;\n"
    "                     headless as fast as the frames go, in a window at a pace a person can watch\n"
    "  --print-level N    with --headless: generate level N as a new game would and print its record as JSON\n";

struct Options {
    bool headless = false;
    std::filesystem::path dataDir;
    std::optional<uint64_t> seed;
    std::filesystem::path script;
    std::string scene = "Launch";
    int printLevel = 0;
    int autoplay = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tilestack: %s\n", message.c_str());
    return 2;
}

std::filesystem::path FindAssets(const char* argv0) {
    if (const char* env = std::getenv("TILESTACK_ASSETS")) return env;
    std::error_code ec;
    const auto exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec).parent_path();
    for (const auto& candidate : {exe / "assets", exe.parent_path() / "assets"})
        if (std::filesystem::is_directory(candidate / "Scenes", ec)) return candidate;
    return TILESTACK_SOURCE_ASSETS;
}

// Returns an exit code when the flags say to stop now.
std::optional<int> ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* flag) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)flag;
            return argv[++i];
        };
        if (a == "--help") {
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
            if (!v || !*v) return Fail("--seed needs a number");
            const unsigned long long n = std::strtoull(v, &end, 10);
            if (*end != '\0' || *v == '-') return Fail(std::string("--seed needs a number, not \"") + v + "\"");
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
            if (!v || std::sscanf(v, "%dx%d%c", &w, &h, &extra) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
                return Fail("--window needs a size like 720x1280");
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--autoplay") {
            const char* v = value("--autoplay");
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || *end != '\0' || n < 1 || n > 1000000) return Fail("--autoplay needs a number of levels from 1");
            o.autoplay = static_cast<int>(n);
        } else if (a == "--print-level") {
            const char* v = value("--print-level");
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || *end != '\0' || n < 1 || n > 100000) return Fail("--print-level needs a level number from 1");
            o.printLevel = static_cast<int>(n);
        } else {
            return Fail("unknown option \"" + a + "\" (see --help)");
        }
    }
    if (o.printLevel && !o.headless) return Fail("--print-level needs --headless");
    if (o.autoplay && !o.script.empty()) return Fail("--autoplay and --script both want the mouse; choose one");
    if (o.headless && o.script.empty() && !o.printLevel && !o.autoplay)
        return Fail("--headless needs --script, --autoplay or --print-level");
    return std::nullopt;
}

// Generates a level as a new game at that level would, touching no stored progress: no
// settings file is opened and nothing is saved.
int PrintLevel(const Options& o, const char* argv0) {
    platform::HeadlessBackend backend;
    if (o.seed) platform::Random::Seed(*o.seed);
    else platform::Random::SeedFromClock();
    platform::Engine engine(backend, platform::EngineOptions{FindAssets(argv0), {}});
    if (!engine.scenes().LoadSceneNow("LevelPrinter")) return 1;
    engine.Step(0);
    AppConst::ResetToDefaults();
    AppConst::PlayerCompleteLevel = o.printLevel;
    GameLogic* logic = GameLogic::Instance();
    logic->CreateNewGame();
    if (logic->completeLevelList.empty()) {
        std::fprintf(stderr, "tilestack: level %d could not be generated (see the log above)\n", o.printLevel);
        return 1;
    }
    std::string json = platform::ToJson(logic->completeLevelList.back());
    json += '\n';
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

// Level generation logs thousands of lines a level; the log of the last runs is kept and an
// older one is moved aside once it grows large, so the data folder does not fill up.
[[maybe_unused]] void OpenLog(const std::filesystem::path& file) {
    constexpr std::uintmax_t kKeepBytes = 8u * 1024 * 1024;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) > kKeepBytes && !ec) {
        std::filesystem::rename(file, std::filesystem::path(file).concat(".old"), ec);
    }
    platform::Log::OpenFile(file);
}

int Run(const Options& o, const char* argv0) {
    if (o.printLevel) return PrintLevel(o, argv0);
    auto script = std::make_unique<platform::Script>();
    if (!o.script.empty()) {
        std::string error;
        if (!script->LoadFile(o.script, &error)) return Fail(error);
    }
    std::unique_ptr<platform::IBackend> backend;
    if (o.headless) {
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
    const std::filesystem::path data = o.dataDir.empty() ? platform::DefaultDataFolder() : o.dataDir;
    platform::Files::CreateDirectories(data);
#ifndef __EMSCRIPTEN__
    OpenLog(data / "tilestack.log");
#endif  // the page's data folder is copied to its storage on every save: the log stays in the console
    if (o.seed) platform::Random::Seed(*o.seed);
    else platform::Random::SeedFromClock();
    platform::Settings::Shared().Open(data / "settings.json");

    auto engine = std::make_unique<platform::Engine>(*backend, platform::EngineOptions{FindAssets(argv0), data});
    engine->scenes().LoadSceneNow(o.scene);

    // With a script or the autoplay player, game time steps by a fixed frame so runs repeat
    // exactly; a window still paces the frames to real time so a person can watch.
    auto player = std::make_unique<std::optional<AutoPlayer>>();
    if (o.autoplay) player->emplace(AutoPlayer::Options{o.autoplay, o.seed.value_or(1), stdout});
    FrameLoop::Options loopOptions;
    loopOptions.headless = o.headless;
    loopOptions.fixedStep = !o.script.empty() || player->has_value();
    loopOptions.paced = !o.headless && !(std::getenv("SDL_VIDEODRIVER") && std::string(std::getenv("SDL_VIDEODRIVER")) == "dummy");
#ifdef __EMSCRIPTEN__
    // The page calls the frames after main has returned, so what they use lives as long
    // as the page does.
    loopOptions.sleeps = false;
    loopOptions.quitWhenPlayed = false;
    auto* loop = new FrameLoop(*engine, *script, *player, loopOptions);
    WebPage::Run(*loop, *player, o.seed.value_or(1));
    (void)engine.release(), (void)backend.release(), (void)script.release(), (void)player.release();
#else
    FrameLoop loop(*engine, *script, *player, loopOptions);
    while (loop.Frame()) {
    }
    loop.Close();
#endif
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (auto code = ParseArgs(argc, argv, o)) return *code;
    return Run(o, argv[0]);
}
