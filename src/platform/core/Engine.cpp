#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/data/Files.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Log.h"
#include "platform/pictures/RenderSystem.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/data/Settings.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/data/TemplateStore.h"
#include "platform/core/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {
Engine* g_current = nullptr;

template <class F>
void ForEachActiveComponent(GameObject* go, F& f) {
    if (!go->activeSelf() || !go->IsAlive()) return;
    for (const auto& c : go->components()) f(c.get());
    for (const auto& child : go->children()) ForEachActiveComponent(child.get(), f);
}
}  // namespace

Engine::Engine(IBackend& backend, EngineOptions options)
    : backend_(backend),
      options_(std::move(options)),
      scenes_(std::make_unique<SceneManager>()),
      sprites_(std::make_unique<SpriteStore>()),
      templates_(std::make_unique<TemplateStore>()),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      events_(std::make_unique<EventSystem>()),
      render_(std::make_unique<RenderSystem>()) {
    previous_ = g_current;
    g_current = this;
    if (!options_.dataFolder.empty()) Files::SetDataFolder(options_.dataFolder);
    templates_->SetRoot(options_.assets);
    sprites_->SetFonts(&backend_.Fonts());
    // Pictures fetched while the first scene loads are made for this screen already.
    sprites_->SetPixelScale(Canvas::PictureScale(backend_.ScreenSize()));
    if (options_.loadPictures && !options_.assets.empty() && Files::IsDirectory(options_.assets / "pictures"))
        sprites_->LoadRecipes(options_.assets / "pictures");
}

Engine::~Engine() {
    g_current = this;
    scenes_->DestroyAll();
    routines_->Clear();
    tweens_->Clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::NotifyClosing() {
    for (auto& listener : settleListeners_) GuardCall("close listener", listener);
    for (auto& listener : closeListeners_) GuardCall("close listener", listener);
}

void Engine::CollectUpdateLists(UpdateLists& l) const {
    l.unstarted.clear();
    l.updates.clear();
    l.lateUpdates.clear();
    // A dead component stays dead: leaving it out here is the same as skipping it each pass.
    auto add = [&l](Component* c) {
        if (!c->IsAlive()) return;
        if (!c->started_) l.unstarted.push_back(c);
        if (!c->baseUpdate_) l.updates.push_back(c);
        if (!c->baseLateUpdate_) l.lateUpdates.push_back(c);
    };
    scenes_->ForEachRoot([&](GameObject* root) { ForEachActiveComponent(root, add); });
    l.version = TreeVersion::Now();
    l.collected = true;
}

void Engine::RunUpdates() {
    if (runningUpdates_) {
        // A frame stepped from inside a hook: lists of its own, the kept ones are being walked.
        UpdateLists nested;
        CollectUpdateLists(nested);
        RunPasses(nested);
        return;
    }
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(runningUpdates_);
    if (!updateLists_.collected || updateLists_.version != TreeVersion::Now()) CollectUpdateLists(updateLists_);
    RunPasses(updateLists_);
}

void Engine::RunPasses(UpdateLists& l) {
    // Every listed component was alive on an active object when the lists were made; while
    // the tree has not changed since, only its own enabled flag can have.
    const uint64_t at = l.version;
    auto callable = [at](const Component* c) {
        return TreeVersion::Now() == at ? c->enabled_ : c->isActiveAndEnabled();
    };
    // Memory of what a hook destroys is freed at the end of the frame, so every pointer in
    // the lists can be read until then; the lists are made again once the tree has changed.
    if (!l.unstarted.empty()) {
        bool startedAny = false;
        for (Component* c : l.unstarted) {
            if (c->started_ || !callable(c)) continue;
            c->started_ = true;
            startedAny = true;
            GuardHook(*c, "Start", [c] { c->Start(); });
        }
        if (startedAny) std::erase_if(l.unstarted, [](const Component* c) { return c->started_; });
    }
    bool baseFound = false;
    for (Component* c : l.updates)
        if (c->started_ && callable(c)) {
            GuardHook(*c, "Update", [c] { c->Update(); });
            baseFound = baseFound || c->baseUpdate_;
        }
    if (baseFound) std::erase_if(l.updates, [](const Component* c) { return c->baseUpdate_; });
    baseFound = false;
    for (Component* c : l.lateUpdates)
        if (c->started_ && callable(c)) {
            GuardHook(*c, "LateUpdate", [c] { c->LateUpdate(); });
            baseFound = baseFound || c->baseLateUpdate_;
        }
    if (baseFound) std::erase_if(l.lateUpdates, [](const Component* c) { return c->baseLateUpdate_; });
}

double Engine::SecondsUntilDue() const {
    // A wait on a condition is asked again at the rate a resting picture used to be looked at.
    constexpr double kConditionPoll = 0.05;
    if (tweens_->ActiveCount() > 0) return 0;
    return std::min(wakeWithin_, routines_->SecondsUntilDue(timeScale, kConditionPoll));
}

void Engine::Step(float deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    wakeWithin_ = 1e9;
    ++frameCount;
    unscaledDeltaTime = deltaSeconds;
    deltaTime = deltaSeconds * timeScale;
    gameTime += deltaTime;
    realTime += deltaSeconds;

    rawEvents_.clear();
    backend_.PollEvents(rawEvents_);
    rawEvents_.insert(rawEvents_.end(), injected_.begin(), injected_.end());
    injected_.clear();
    input_.BeginFrame(rawEvents_);
    // After a resize or a move to a HiDPI display, pictures and glyphs are made anew at the
    // screen's scale from here on.
    sprites_->SetPixelScale(Canvas::PictureScale(backend_.ScreenSize()));
    // Going to the background may be the last thing the platform tells us; a quit is
    // answered by the frame loop's owner once the loop has ended.
    if (input_.background) NotifyClosing();
    input_.background = false;
    if (input_.quit) RequestQuit();

    scenes_->ProcessPendingLoad();
    events_->Process(input_);
    RunUpdates();
    routines_->Tick(deltaTime);
    tweens_->Tick(deltaTime, unscaledDeltaTime);
    routines_->Sweep();
    scenes_->FlushGraveyard();
    // Window events (an expose, a resize, a press) always get a fresh frame; otherwise a
    // picture that did not change is not drawn again.
    if (IRenderer* r = backend_.Renderer())
        render_->DrawIfChanged(*r, *scenes_, *sprites_, backend_.ScreenSize(), !rawEvents_.empty());
    input_.EndFrame();
    if (Settings::Shared().Dirty()) Settings::Shared().Flush();
    Log::Flush();
}

void Engine::Render() {
    // The frame loop's own way of drawing (a kept layer included), always drawn: what a
    // screenshot shows is what the window shows.
    if (IRenderer* r = backend_.Renderer())
        render_->DrawIfChanged(*r, *scenes_, *sprites_, backend_.ScreenSize(), true);
}

bool Engine::Screenshot(Image& out) {
    IRenderer* r = backend_.Renderer();
    return r && r->ReadPixels(out);
}

}  // namespace platform
