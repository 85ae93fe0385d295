// Writes a --script that opens today's daily challenge from the home page and clears it,
// tap by tap in an order the solver found, for the docs' screenshots of a daily win:
//   build/daily_script DATA_DIR [WxH] > script.txt   (then run the game on DATA_DIR with it,
//   in a window of WxH, 720x1280 unless given)
// The taps are found by playing the same board on the headless engine at that size, from
// the same data folder, so the real window under the dummy driver sees the same board.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/ScreenReader.h"
#include "board/GameLogic.h"
#include "daily/DealtBoard.h"
#include "daily/TraySolver.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/core/TouchScreenEvents.h"
#include "platform/data/Files.h"
#include "platform/data/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/DailyView.h"

namespace {
using platform::Vector2;

// Script points are design pixels of the 720 x 1280 screen: the inverse of the script's
// own mapping, found from two points since the mapping is linear.
Vector2 ToDesign(Vector2 screen, platform::Vector2Int size) {
    const Vector2 o = platform::Canvas::ToScreen({-360, 640, 0}, size);
    const Vector2 u = platform::Canvas::ToScreen({360, -640, 0}, size);
    return {(screen.x - o.x) / (u.x - o.x) * 720, (screen.y - o.y) / (u.y - o.y) * 1280};
}

void Step(platform::Engine& engine, float seconds) {
    for (int n = static_cast<int>(seconds * 60 + 0.5f); n > 0; --n) engine.Step(1.0f / 60);
}
}  // namespace

int main(int argc, char** argv) {
    int width = 720, height = 1280;
    if ((argc != 2 && argc != 3) || (argc == 3 && (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 100 || height < 100))) {
        std::fprintf(stderr, "usage: daily_script DATA_DIR [WxH]\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    // A scratch copy: the real run must find the data folder as it was.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "tilestack-daily-script";
    std::filesystem::remove_all(scratch);
    std::filesystem::copy(data, scratch, std::filesystem::copy_options::recursive);
    platform::LogCapture quiet;
    platform::HeadlessBackend backend(platform::Vector2Int{width, height});
    platform::Settings::Shared().Open(scratch / "settings.json");
    platform::Engine engine(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, scratch});
    if (!engine.scenes().LoadSceneNow("Launch")) return 1;
    Step(engine, 1.8f);
    DailyView* daily = platform::SceneManager::Current().FindObjectOfType<DailyView>();
    if (!daily || !daily->dailyBtn) {
        std::fprintf(stderr, "daily_script: no home page\n");
        return 1;
    }
    std::vector<std::string> lines;
    auto click = [&](Vector2 screen, float at) {
        const Vector2 d = ToDesign(screen, engine.screenSize());
        char line[64];
        std::snprintf(line, sizeof line, "at %.2f click %d %d", at, static_cast<int>(d.x + 0.5f), static_cast<int>(d.y + 0.5f));
        lines.push_back(line);
        for (const platform::RawEvent& press : platform::MousePress(screen)) engine.Inject(press);
        engine.Inject(platform::MouseRelease(screen));
    };
    float at = 1.8f;
    click(platform::Canvas::ToScreen(daily->dailyBtn->transform().position(), engine.screenSize()), at);
    Step(engine, 0.8f);
    at += 0.8f;
    lines.push_back("at " + std::to_string(at) + " screenshot {board}");
    GameLogic* logic = GameLogic::Instance();
    const std::vector<TileInfo*> tiles = logic->tileList;
    const auto proof = daily::SolveBoard(daily::SolverBoard(tiles), logic->tileBoxTotalPos, 2000000);
    if (proof.result != daily::SolveResult::Solved) return 1;
    at += 0.2f;
    for (int index : proof.order) {
        click(ScreenReader::TapPoint(*tiles[static_cast<size_t>(index)]), at);
        Step(engine, 0.9f);
        at += 0.9f;
    }
    Step(engine, 1.0f);
    at += 1.0f;
    lines.push_back("at " + std::to_string(at) + " screenshot {won}");
    lines.push_back("at " + std::to_string(at + 0.2f) + " quit");
    for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    std::filesystem::remove_all(scratch);
    return logic->tileList.empty() ? 0 : 1;
}
