// What a frame calls, and on whom, when the hooks themselves change the tree: Start for
// every component before any Update, then every Update, then every LateUpdate, each in tree
// order; what a hook adds, activates or enables waits for the next frame unless it comes up
// later in the same pass; what a hook destroys, deactivates or disables is not called again.
// Several frames in a row, so that whatever the engine keeps from one frame to the next is
// seen to follow the change. And activeInHierarchy asked before and after each kind of change.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// Shared by all probe types and written in call order. Tests empty it after building the tree, so
// OnEnable calls from the build do not count, and after each frame.
std::vector<std::string> g_log;
// The frame that act keys are matched against. The tests set it, not the engine; 0 stands for
// building, when acts keyed from 1 on cannot run.
int g_frame = 0;

// Logs its hooks as "tag.Hook" and runs the acts set for a hook on a frame ("Update@2").
class Probe : public Component {
    TS_COMPONENT(Probe)
public:
    explicit Probe(std::string t) : tag(std::move(t)) {}
    std::string tag;
    // Keyed by hook and frame, as "LateUpdate@1". Acts often hold a reference to the World, which
    // therefore has to live as long as the frames that may run them.
    std::map<std::string, std::function<void()>> acts;

    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The entry is written before the act runs, so the calls an act sets off follow the hook that
    // caused them: a's Update disabling b gives "a.Update b.OnDisable".
    void Note(const std::string& hook) {
        g_log.push_back(tag + "." + hook);
        // An act is not used up: a hook called twice in one frame runs it twice.
        auto it = acts.find(hook + "@" + std::to_string(g_frame));
        if (it != acts.end()) it->second();
    }
};

// Only a Start of its own: its Update and LateUpdate are the base's.
class StartOnly : public Component {
    TS_COMPONENT(StartOnly)
public:
    std::string tag;
    void Start() override { g_log.push_back(tag + ".Start"); }
};

// Only a LateUpdate of its own.
class LateOnly : public Component {
    TS_COMPONENT(LateOnly)
public:
    std::string tag;
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
};

// Names for the objects and probes of one case. The pointers are not owned, and an entry stays
// after its object is destroyed, so an act must not use such a name again.
struct World {
    std::map<std::string, GameObject*> objects;
    std::map<std::string, Probe*> probes;

    GameObject* Make(const std::string& name, const std::string& parent = "") {
        GameObject* go = GameObject::Create(name, parent.empty() ? nullptr : objects.at(parent));
        objects[name] = go;
        return go;
    }
    // An object with a probe tagged as the object.
    Probe* Probed(const std::string& name, const std::string& parent = "") {
        return AddProbe(Make(name, parent), name);
    }
    Probe* AddProbe(GameObject* go, const std::string& tag) {
        Probe* p = go->AddComponent<Probe>(tag);  // tagged before its Awake and OnEnable
        // Entered only after AddComponent has run OnEnable, so an OnEnable act cannot look up its
        // own probe here.
        probes[tag] = p;
        return p;
    }
};

// build makes the tree and sets the acts; frames has to equal the number of strings in expected,
// as the two lists are compared whole.
struct Case {
    const char* name;
    std::function<void(World&)> build;
    int frames;
    // The log of each frame, one string per frame, calls separated by spaces.
    std::vector<std::string> expected;
};

std::string Joined(const std::vector<std::string>& calls) {
    std::string out;
    for (const std::string& c : calls) out += (out.empty() ? "" : " ") + c;
    return out;
}

struct FrameHooks : EngineFixture {};

}  // namespace

// All cases run on the one engine of this test. Each builds a small tree, steps its frames, and
// compares one string of calls per frame, so a call too many, missing or out of order shows in
// place.
TEST_F(FrameHooks, WhatAFrameCallsFollowsWhatTheHooksDo) {
    const std::vector<Case> cases = {
        {"three passes, each in tree order (components in order, then children, roots in order)",
         [](World& w) {
             w.Probed("a");
             w.Probed("b", "a");
             w.AddProbe(w.objects["b"], "b2");
             w.Probed("c");
         },
         2,
         {"a.Start b.Start b2.Start c.Start a.Update b.Update b2.Update c.Update "
          "a.LateUpdate b.LateUpdate b2.LateUpdate c.LateUpdate",
          "a.Update b.Update b2.Update c.Update a.LateUpdate b.LateUpdate b2.LateUpdate c.LateUpdate"}},
        {"components with only some hooks of their own sit among the others",
         [](World& w) {
             w.Probed("a");
             w.Make("q")->AddComponent<StartOnly>()->tag = "q";
             // Both sit on q: the first shows only in frame 1, the second in each LateUpdate pass
             // between a and c.
             w.objects["q"]->AddComponent<LateOnly>()->tag = "l";
             w.Probed("c");
         },
         3,
         {"a.Start q.Start c.Start a.Update c.Update a.LateUpdate l.LateUpdate c.LateUpdate",
          "a.Update c.Update a.LateUpdate l.LateUpdate c.LateUpdate",
          "a.Update c.Update a.LateUpdate l.LateUpdate c.LateUpdate"}},
        {"an object deactivated by an earlier Update is not called after it, until reactivated "
         "(and then only from the next frame)",
         [](World& w) {
             // OnDisable runs at once, inside a's Update, for b and then its child; both miss the
             // rest of frame 2, LateUpdate included.
             w.Probed("a")->acts["Update@2"] = [&w] { w.objects["b"]->SetActive(false); };
             // After a whole frame off, OnEnable comes at once but Update only in frame 5. No
             // second Start follows.
             w.probes["a"]->acts["Update@4"] = [&w] { w.objects["b"]->SetActive(true); };
             w.Probed("b");
             w.Probed("child", "b");
         },
         5,
         {"a.Start b.Start child.Start a.Update b.Update child.Update a.LateUpdate b.LateUpdate child.LateUpdate",
          "a.Update b.OnDisable child.OnDisable a.LateUpdate", "a.Update a.LateUpdate",
          "a.Update b.OnEnable child.OnEnable a.LateUpdate",
          "a.Update b.Update child.Update a.LateUpdate b.LateUpdate child.LateUpdate"}},
        {"a parent deactivated in LateUpdate takes its children out from the next frame",
         [](World& w) {
             // kid stands after p in the pass, so it loses its LateUpdate of frame 1 already; z is
             // still reached.
             w.Probed("p")->acts["LateUpdate@1"] = [&w] { w.objects["p"]->SetActive(false); };
             w.Probed("kid", "p");
             w.Probed("z");
         },
         2,
         {"p.Start kid.Start z.Start p.Update kid.Update z.Update p.LateUpdate p.OnDisable kid.OnDisable "
          "z.LateUpdate",
          "z.Update z.LateUpdate"}},
        {"an object switched off and on again by an earlier Update is still called",
         [](World& w) {
             // b was active when frame 2 began, so being off for a moment costs it nothing, unlike
             // the object reactivated in an earlier case, which began its frame inactive.
             w.Probed("a")->acts["Update@2"] = [&w] {
                 w.objects["b"]->SetActive(false);
                 w.objects["b"]->SetActive(true);
             };
             w.Probed("b");
         },
         2,
         {"a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate",
          "a.Update b.OnDisable b.OnEnable b.Update a.LateUpdate b.LateUpdate"}},
        {"an object destroyed by an earlier Update is not called after it",
         [](World& w) {
             // Destruction takes effect inside the call: OnDisable and OnDestroy come before c's
             // Update, and c is not skipped though its neighbour has gone.
             w.Probed("a")->acts["Update@2"] = [&w] { GameObject::Destroy(w.objects["b"]); };
             w.Probed("b");
             w.Probed("c");
         },
         3,
         {"a.Start b.Start c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate c.LateUpdate",
          "a.Update b.OnDisable b.OnDestroy c.Update a.LateUpdate c.LateUpdate",
          "a.Update c.Update a.LateUpdate c.LateUpdate"}},
        {"a component destroyed by an earlier one on its object is not called after it",
         [](World& w) {
             w.Probed("a")->acts["Update@1"] = [&w] { GameObject::DestroyComponent(w.probes["a2"]); };
             w.AddProbe(w.objects["a"], "a2");
         },
         2,
         {"a.Start a2.Start a.Update a2.OnDisable a2.OnDestroy a.LateUpdate", "a.Update a.LateUpdate"}},
        {"a component added by an Update starts and updates from the next frame",
         [](World& w) {
             // new gets OnEnable at once. From frame 2 it stands behind a and before b, because
             // components follow tree order, not age.
             w.Probed("a")->acts["Update@1"] = [&w] { w.AddProbe(w.objects["a"], "new"); };
             w.Probed("b");
         },
         2,
         {"a.Start b.Start a.Update new.OnEnable b.Update a.LateUpdate b.LateUpdate",
          "new.Start a.Update new.Update b.Update a.LateUpdate new.LateUpdate b.LateUpdate"}},
        {"an object created by a LateUpdate, and one by a Start, wait for the next frame",
         [](World& w) {
             w.Probed("a")->acts["LateUpdate@1"] = [&w] { w.Probed("late"); };
             // early is placed after a, where the running Start pass has yet to come, and still
             // waits for frame 2: a new object does not join a pass under way.
             w.probes["a"]->acts["Start@1"] = [&w] { w.Probed("early", "a"); };
         },
         2,
         {"a.Start early.OnEnable a.Update a.LateUpdate late.OnEnable",
          "early.Start late.Start a.Update early.Update late.Update a.LateUpdate early.LateUpdate late.LateUpdate"}},
        {"a component disabled by an earlier Update is not called; enabled again, it goes on "
         "without a second Start",
         [](World& w) {
             w.Probed("a")->acts["Update@2"] = [&w] { w.probes["b"]->SetEnabled(false); };
             // Unlike an object activated again, a component enabled again is called in the same
             // pass: b.Update follows b.OnEnable in frame 3.
             w.probes["a"]->acts["Update@3"] = [&w] { w.probes["b"]->SetEnabled(true); };
             w.Probed("b");
         },
         4,
         {"a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate", "a.Update b.OnDisable a.LateUpdate",
          "a.Update b.OnEnable b.Update a.LateUpdate b.LateUpdate",
          "a.Update b.Update a.LateUpdate b.LateUpdate"}},
        {"a disabled component enabled by an earlier Start starts in the same pass; "
         "enabled by an Update, it waits for the next frame's Start",
         [](World& w) {
             w.Probed("a")->acts["Start@1"] = [&w] { w.probes["b"]->SetEnabled(true); };
             w.probes["a"]->acts["Update@1"] = [&w] { w.probes["c"]->SetEnabled(true); };
             // Both are disabled before frame 1 and so have not started. b is enabled while the
             // Start pass has yet to reach it and starts at once; c is enabled after that pass,
             // and without a Start it gets neither Update nor LateUpdate in frame 1.
             w.Probed("b")->SetEnabled(false);
             w.Probed("c")->SetEnabled(false);
         },
         2,
         {"a.Start b.OnEnable b.Start a.Update c.OnEnable b.Update a.LateUpdate b.LateUpdate",
          "c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate c.LateUpdate"}},
        {"a Start that deactivates a later object keeps it from starting",
         [](World& w) {
             // b's Start is put off, not lost: frame 2 only brings OnEnable, frame 3 the Start and
             // first Update.
             w.Probed("a")->acts["Start@1"] = [&w] { w.objects["b"]->SetActive(false); };
             w.probes["a"]->acts["Update@2"] = [&w] { w.objects["b"]->SetActive(true); };
             w.Probed("b");
         },
         3,
         {"a.Start b.OnDisable a.Update a.LateUpdate", "a.Update b.OnEnable a.LateUpdate",
          "b.Start a.Update b.Update a.LateUpdate b.LateUpdate"}},
        {"an object moved under an inactive parent by an earlier Update is not called after it; "
         "moved back, it is called from the next frame",
         [](World& w) {
             w.Make("shelf")->SetActive(false);
             // Moving under an inactive parent works like deactivation, with OnDisable at once.
             // shelf has no probe and logs nothing.
             w.Probed("a")->acts["Update@2"] = [&w] { w.objects["b"]->SetParent(w.objects["shelf"]); };
             w.probes["a"]->acts["Update@3"] = [&w] { w.objects["b"]->SetParent(nullptr); };
             w.Probed("b");
         },
         4,
         {"a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate", "a.Update b.OnDisable a.LateUpdate",
          "a.Update b.OnEnable a.LateUpdate", "a.Update b.Update a.LateUpdate b.LateUpdate"}},
        {"an object moved to another place in the tree is called in its new place",
         [](World& w) {
             // The frame under way keeps its order, so a's LateUpdate still comes first in frame
             // 1; from frame 2 a is called after its new parent c.
             w.Probed("a")->acts["Update@1"] = [&w] { w.objects["a"]->SetParent(w.objects["c"]); };
             w.Probed("b");
             w.Probed("c");
         },
         2,
         {"a.Start b.Start c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate c.LateUpdate",
          "b.Update c.Update a.Update b.LateUpdate c.LateUpdate a.LateUpdate"}},
        {"an object kept across loads is called after the loaded scene's",
         [](World& w) {
             w.Probed("kept")->acts["Update@1"] = [&w] {
                 // No scene is loaded here: marking the object is enough to place it behind the
                 // other root from the next frame.
                 SceneManager::Current().MarkDontDestroyOnLoad(w.objects["kept"]);
             };
             w.Probed("b");
         },
         2,
         {"kept.Start b.Start kept.Update b.Update kept.LateUpdate b.LateUpdate",
          "b.Update kept.Update b.LateUpdate kept.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left its tree in the engine. It has to go before this one is built, and
        // whatever that logs is cleared below with the build's own calls.
        engine.scenes().DestroyAll();
        g_frame = 0;
        World w;
        c.build(w);
        g_log.clear();
        std::vector<std::string> frames;
        for (int f = 1; f <= c.frames; ++f) {
            g_frame = f;
            StepFrame();
            frames.push_back(Joined(g_log));
            g_log.clear();
        }
        EXPECT_EQ(frames, c.expected);
    }
    g_frame = 0;
}

TEST_F(FrameHooks, ActiveInHierarchyFollowsEveryChangeOfTheTree) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // Filled in by a later step; until then the steps carry -1 and it is not touched.
    GameObject* spare = nullptr;
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool root, mid, leaf;
        int spare;  // -1 while there is none
    };
    // The steps build on each other and cannot be reordered. Switching leaf off under an inactive
    // mid changes no answer at first, but when mid comes on again leaf stays false: an object's
    // own switch is kept apart from its parents'.
    const std::vector<Step> steps = {
        {"as built", [] {}, true, true, true, -1},
        {"the middle switched off", [&] { mid->SetActive(false); }, true, false, false, -1},
        {"the leaf switched off under it", [&] { leaf->SetActive(false); }, true, false, false, -1},
        {"the middle on again, the leaf still off", [&] { mid->SetActive(true); }, true, true, false, -1},
        {"the leaf on", [&] { leaf->SetActive(true); }, true, true, true, -1},
        {"the root off", [&] { root->SetActive(false); }, false, false, false, -1},
        {"the root on", [&] { root->SetActive(true); }, true, true, true, -1},
        {"the middle moved under an inactive root", [&] { mid->SetParent(off); }, true, false, false, -1},
        {"that root switched on", [&] { off->SetActive(true); }, true, true, true, -1},
        {"and off again", [&] { off->SetActive(false); }, true, false, false, -1},
        {"the middle made a root of its own", [&] { mid->SetParent(nullptr); }, true, true, true, -1},
        {"a new object under the leaf", [&] { spare = GameObject::Create("spare", leaf); }, true, true, true, 1},
        {"the new object moved under the inactive root", [&] { spare->SetParent(off); }, true, true, true, 0},
        {"and back under the leaf", [&] { spare->SetParent(leaf); }, true, true, true, 1},
        {"the leaf destroyed", [&] { GameObject::Destroy(leaf); }, true, true, false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply();
        EXPECT_EQ(root->activeInHierarchy(), s.root);
        EXPECT_EQ(mid->activeInHierarchy(), s.mid);
        // In the last step leaf has been destroyed, and spare with it. The test still asks both,
        // so it counts on a destroyed object staying readable and answering false.
        EXPECT_EQ(leaf->activeInHierarchy(), s.leaf);
        if (s.spare >= 0) {
            EXPECT_EQ(spare->activeInHierarchy(), s.spare == 1);
        }
    }
}

TEST_F(FrameHooks, AFrameSteppedFromInsideAnUpdateCallsEveryoneAndTheOuterFrameGoesOn) {
    World w;
    bool stepped = false;
    w.Probed("a")->acts["Update@2"] = [&] {
        // g_frame is still 2 during the inner frame, so the inner a.Update runs this act again.
        // exchange gives false the first time and true the second, which ends the recursion after
        // one level.
        if (std::exchange(stepped, true)) return;
        g_log.push_back("(");
        // A whole frame, all passes, from within the outer Update pass. The outer pass must then
        // go on with b, so b.Update appears twice in frame 2.
        StepFrame();
        g_log.push_back(")");
    };
    w.Probed("b");
    g_log.clear();
    std::vector<std::string> frames;
    for (int f = 1; f <= 3; ++f) {
        g_frame = f;
        StepFrame();
        frames.push_back(Joined(g_log));
        g_log.clear();
    }
    g_frame = 0;
    EXPECT_EQ(frames, (std::vector<std::string>{
                          "a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate",
                          "a.Update ( a.Update b.Update a.LateUpdate b.LateUpdate ) b.Update a.LateUpdate b.LateUpdate",
                          "a.Update b.Update a.LateUpdate b.LateUpdate"}));
}

TEST_F(FrameHooks, SearchesByTypeFollowEveryChangeOfTheTree) {
    SceneManager& scenes = engine.scenes();
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    Probe* a = first->AddComponent<Probe>("a");
    // b sits on a child of second, so a later step can move it under first by itself.
    Probe* b = GameObject::Create("b", second)->AddComponent<Probe>("b");
    Probe* c = nullptr;
    auto tags = [&] {
        std::string out;
        for (const Probe* p : scenes.FindObjectsOfType<Probe>()) out += (out.empty() ? "" : " ") + p->tag;
        return out;
    };
    auto tagOf = [](const Probe* p) { return p ? p->tag : std::string("none"); };
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* first;           // FindObjectOfType
        const char* all;             // FindObjectsOfType
        const char* firstInactive;   // FindObjectOfTypeIncludingInactive
    };
    // Each step starts from the tree the one before left. c is newer than b but found before it,
    // as first precedes second. Marking first for loads changes no answer until a new root
    // appears, which then comes ahead. At the end b goes with first, because it was moved under
    // it.
    const std::vector<Step> steps = {
        {"as built", [] {}, "a", "a b", "a"},
        {"the first switched off", [&] { first->SetActive(false); }, "b", "b", "a"},
        {"a disabled component is still found", [&] { b->SetEnabled(false); }, "b", "b", "a"},
        {"the first on again", [&] { first->SetActive(true); }, "a", "a b", "a"},
        {"one added to the first", [&] { c = first->AddComponent<Probe>("c"); }, "a", "a c b", "a"},
        {"the first's first one destroyed", [&] { GameObject::DestroyComponent(a); }, "c", "c b", "c"},
        {"the second's child moved under the first", [&] { b->gameObject().SetParent(first); }, "c", "c b", "c"},
        {"the first made to stay across loads",
         [&] { scenes.MarkDontDestroyOnLoad(first); }, "c", "c b", "c"},
        {"a new root before it in the search",
         [&] { GameObject::Create("new")->AddComponent<Probe>("n"); }, "n", "n c b", "n"},
        {"the first destroyed", [&] { GameObject::Destroy(first); }, "n", "n", "n"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        // All three searches run after each change, so a result kept from before the change would
        // show.
        s.apply();
        EXPECT_EQ(tagOf(scenes.FindObjectOfType<Probe>()), s.first);
        EXPECT_EQ(tags(), s.all);
        EXPECT_EQ(tagOf(scenes.FindObjectOfTypeIncludingInactive<Probe>()), s.firstInactive);
    }
    (void)c;
}
