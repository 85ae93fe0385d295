#pragma once
// platform/core, the engine's base: objects, components, scenes, routines, tweens, time, input, the log.
//
// The frame loop and the services of the running game: scenes, time, input, pictures,
// templates, routines, tweens, UI events and drawing. One engine runs at a time; the game
// reaches it through the static accessors of the service classes (Time, Input, ...).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Input.h"

namespace platform {

class SceneManager;
class SpriteStore;
class TemplateStore;
class RoutineScheduler;
class TweenManager;
class EventSystem;
class RenderSystem;
class Component;

struct EngineOptions {
    std::filesystem::path assets;      // the authored data folder
    std::filesystem::path dataFolder;  // the persistent data folder
    bool loadPictures = true;          // read assets/pictures/*.json
};

class Engine {
public:
    Engine(IBackend& backend, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that lasted `deltaSeconds` of game time.
    void Step(float deltaSeconds);
    // Adds an event as if the backend had reported it; it is read by the next frame.
    void Inject(const RawEvent& event) { injected_.push_back(event); }
    // Draws the current state without advancing time (screenshots).
    void Render();
    // The last drawn frame's pixels; false without a renderer.
    bool Screenshot(Image& out);

    bool quitRequested() const { return quitRequested_; }
    // The game cannot go on (its authored data cannot make a level): the program says why
    // and stops. The first report is kept.
    void ReportFatal(std::string what) {
        if (fatal_.empty()) fatal_ = std::move(what);
    }
    const std::string& fatal() const { return fatal_; }
    void RequestQuit() { quitRequested_ = true; }
    // Called when the player closes the game or the platform sends it to the background.
    // Settle listeners (making final what the player already saw decided) all run before
    // the save listeners that write it, whatever order they were added in.
    enum class ClosePhase { Settle, Save };
    void AddCloseListener(std::function<void()> listener, ClosePhase phase = ClosePhase::Save) {
        (phase == ClosePhase::Settle ? settleListeners_ : closeListeners_).push_back(std::move(listener));
    }
    void NotifyClosing();

    // Real seconds until something is due to change by itself: 0 while a tween runs or a
    // routine waits for the next frame, else the first routine wait to end or the soonest
    // WakeWithin of this frame, whichever comes first (a huge number when nothing is due).
    double SecondsUntilDue() const;
    // Asked during a frame by work that runs from Update on a clock of its own (a
    // countdown): the frame loop is not to rest longer than `seconds` before the next frame.
    void WakeWithin(double seconds) {
        if (seconds < wakeWithin_) wakeWithin_ = seconds;
    }

    IBackend& backend() { return backend_; }
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return input_; }
    SpriteStore& sprites() { return *sprites_; }
    TemplateStore& templates() { return *templates_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    EventSystem& events() { return *events_; }
    RenderSystem& rendering() { return *render_; }
    const EngineOptions& options() const { return options_; }
    Vector2Int screenSize() const { return backend_.ScreenSize(); }

    // Sound clips loaded into this engine's audio device, by name (see AudioClipStore).
    std::map<std::string, SoundId> audioClips;

    // Frame clock (read through platform::Time).
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float gameTime = 0;
    double realTime = 0;
    long frameCount = 0;
    float timeScale = 1;

private:
    // The components a frame calls, in tree order, as collected at a TreeVersion: only the
    // ones each pass may still have to call. Collecting walks every object of the tree, so
    // the lists are kept from frame to frame while the tree stands still.
    struct UpdateLists {
        bool collected = false;
        uint64_t version = 0;
        std::vector<Component*> unstarted;    // not started when last looked at
        std::vector<Component*> updates;      // an Update of their own, as far as is known
        std::vector<Component*> lateUpdates;  // a LateUpdate of their own, as far as is known
    };

    void RunUpdates();
    void CollectUpdateLists(UpdateLists& lists) const;
    void RunPasses(UpdateLists& lists);

    IBackend& backend_;
    EngineOptions options_;
    Input input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<SpriteStore> sprites_;
    std::unique_ptr<TemplateStore> templates_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<RenderSystem> render_;
    UpdateLists updateLists_;
    bool runningUpdates_ = false;
    std::vector<RawEvent> rawEvents_;
    std::vector<RawEvent> injected_;
    std::vector<std::function<void()>> closeListeners_;
    std::vector<std::function<void()>> settleListeners_;
    double wakeWithin_ = 1e9;
    bool quitRequested_ = false;
    std::string fatal_;
    bool closingNotified_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace platform
