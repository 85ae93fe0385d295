// The scene core: lifecycle order, weak references, finding by type, scene loads,
// templates, hit-test order and hooks that throw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/BoxCollider2D.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Physics2D.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"
#include "platform/data/TemplateStore.h"
#include "platform/headless/HeadlessBackend.h"

using namespace platform;

namespace {

// The recorders in a test write to this one list, so it shows the order of hooks across objects as
// well as within one. It outlives a test, which is why the fixture clears it in SetUp.
std::vector<std::string> g_calls;

class Recorder : public Component {
    TS_COMPONENT(Recorder)
public:
    std::string tag = "r";
    bool throwInUpdate = false;
    // A missing "tag" keeps the current value, because the field itself is passed as the default.
    // The template test expects "root.Awake", so authored fields have to be applied before Awake
    // runs.
    void ApplyAuthored(const AuthoredFields& f) override { tag = f.GetString("tag", tag); }
    void Awake() override {
        // A template's children exist (with their components) when the root wakes.
        childCount = gameObject().childCount();
        g_calls.push_back(tag + ".Awake");
    }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        // The call is logged before the throw, so an Update that fails still leaves its entry in
        // g_calls.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    size_t childCount = 0;
};
// Lets JSON name this class by the string "Recorder". SpecialRecorder has no such line, as the
// tests add it only by its C++ type.
TS_REGISTER_COMPONENT(Recorder);

// Inherits the hooks and fields unchanged; it is there so a search for Recorder has a derived type
// to find.
class SpecialRecorder : public Recorder {
    TS_COMPONENT(SpecialRecorder)
};

// The engine is built on the backend, so the backend must stay declared first: members are
// constructed in declaration order and destroyed in reverse.
struct Core : ::testing::Test {
    HeadlessBackend backend;
    Engine engine{backend, EngineOptions{}};
    void SetUp() override { g_calls.clear(); }
    void Frame() { engine.Step(1.0f / 60); }
};

}  // namespace

TEST_F(Core, LifecycleRunsInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent, before any frame. Start waits for
    // the first frame and comes right before the first Update there.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    // Switching off and on again gives OnDisable and OnEnable but no second Awake or Start. No
    // frame follows Destroy, so the closing OnDisable and OnDestroy must run inside that call, in
    // that order.
    go->SetActive(false);
    go->SetActive(true);
    GameObject::Destroy(go);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update",
                                                 "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Core, InactiveObjectWakesWhenFirstActivated) {
    GameObject* parent = GameObject::Create("p");
    // The parent is switched off before the child exists, and the child itself is never switched
    // off. An inactive parent alone must hold back the hooks, Awake included, even while frames
    // pass.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(Core, WeakReferenceReadsEmptyOnceDestroyed) {
    GameObject* go = GameObject::Create("tile");
    Recorder* r = go->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("face", go);
    Ref<GameObject> refGo(go), refChild(child);
    Ref<Recorder> refR(r);
    // Destroying the parent also ends its child and its component, so the three references must
    // read empty at once, before the next frame.
    GameObject::Destroy(go);
    EXPECT_FALSE(refGo);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refR);
    EXPECT_TRUE(refR == nullptr);
    Frame();  // memory goes at the end of the frame; the refs must still read empty
    EXPECT_EQ(refR.Get(), nullptr);
    EXPECT_EQ(engine.scenes().FindRoot("tile"), nullptr);
}

TEST_F(Core, FindObjectOfTypeTakesDerivedTypesAndSkipsInactive) {
    // The hidden object is created first and carries an exact Recorder, so a search that ignored
    // the active state would have two candidates. The expected result is the single active one,
    // found through its base type.
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    GameObject* special = GameObject::Create("special");
    auto* s = special->AddComponent<SpecialRecorder>();
    EXPECT_EQ(engine.scenes().FindObjectOfType<Recorder>(), s);
    EXPECT_EQ(engine.scenes().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine.scenes().FindObjectOfType<SpecialRecorder>(), s);
}

TEST_F(Core, SceneLoadCompletesOnALaterFrameAndKeepsPersistentObjects) {
    bool built = false;
    // Stands in for building a scene's contents: it notes that it ran and leaves one root named
    // after the scene, "from Game" here.
    engine.scenes().SetBuilder([&](const std::string& name) {
        built = true;
        GameObject::Create("from " + name);
        return true;
    });
    GameObject* kept = GameObject::Create("kept");
    engine.scenes().MarkDontDestroyOnLoad(kept);
    // References are held instead of raw pointers, so the test can still ask about an object after
    // the load may have destroyed it.
    Ref<GameObject> dropped(GameObject::Create("dropped"));
    Ref<GameObject> keptRef(kept);
    // LoadScene only makes the request: the builder has not run and the old objects still live.
    // The next frame drops the unmarked object, keeps the marked one and runs the builder.
    engine.scenes().LoadScene("Game");
    EXPECT_FALSE(built);
    EXPECT_TRUE(dropped);
    Frame();
    EXPECT_TRUE(built);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(engine.scenes().FindRoot("from Game"), nullptr);
}

TEST_F(Core, TemplateBuildsTheWholeTreeBeforeHooksRun) {
    const char* json = R"({"name":"Tile","position":[1,2],"components":[{"type":"Recorder","tag":"root"}],
        "children":[{"name":"face","active":false,"components":[{"type":"Recorder","tag":"face"}]},
                    {"name":"bg","scale":0.5,"components":[{"type":"Recorder","tag":"bg"}]}]})";
    const TemplateNode* node = engine.templates().LoadFromText("Prefabs/TestTile", json);
    ASSERT_NE(node, nullptr);
    // The position given here replaces the authored [1,2] on the root.
    GameObject* go = engine.templates().Instantiate(*node, nullptr, Vector3{3, 4, 0});
    ASSERT_NE(go, nullptr);
    // The count was stored during Awake, so 2 means both children, the inactive "face" included,
    // were there before the root's first hook.
    EXPECT_EQ(go->GetComponent<Recorder>()->childCount, 2u);
    EXPECT_EQ(go->transform().position(), (Vector3{3, 4, 0}));
    EXPECT_FALSE(go->Find("face")->activeSelf());
    EXPECT_FLOAT_EQ(go->Find("bg")->transform().localScale.x, 0.5f);
    // The root gets both of its hooks before "bg" gets its first; the Awake calls are not gathered
    // in front. "face" is authored inactive, so it logs nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "bg.Awake", "bg.OnEnable"}));
}

TEST_F(Core, BrokenTemplatesAreLoggedWithFileAndField) {
    LogCapture log;
    EXPECT_EQ(engine.templates().Load("Prefabs/Nope"), nullptr);
    EXPECT_TRUE(log.HasPrefix("template \"Prefabs/Nope\" not found"));
    // A bad field or an unknown component type does not reject the template. A node still comes
    // back, without the unknown component, and both problems are logged as errors.
    const TemplateNode* node = engine.templates().LoadFromText(
        "Prefabs/Bad", R"({"name":"x","position":"left","components":[{"type":"NoSuchThing"}]})");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->components.empty());
    bool namedField = false, namedType = false;
    // The flags are only ever switched on, so the two messages may come in any order and among
    // other lines.
    for (const auto& line : log.Lines()) {
        namedField |= line.error && line.text.find("Prefabs/Bad: position") != std::string::npos;
        namedType |= line.error && line.text.find("NoSuchThing") != std::string::npos;
    }
    EXPECT_TRUE(namedField);
    EXPECT_TRUE(namedType);
    // Text that cannot be parsed as JSON gives no node at all, unlike the readable template with
    // bad fields above.
    EXPECT_EQ(engine.templates().LoadFromText("Prefabs/Worse", "{not json"), nullptr);
}

// A scene naming a type nobody registered (a typo, or a program linked without the whole
// game library) says which one and which types there are, and builds the rest.
TEST_F(Core, AnUnknownComponentTypeInASceneListsTheRegisteredTypes) {
    LogCapture log;
    engine.templates().LoadFromText("Scenes/Typo", R"({"roots": [{"name": "board", "components": [
        {"type": "Recorder", "tag": "board"}, {"type": "Recordr"}]}]})");
    // BuildScene takes the bare scene name and finds the template stored under "Scenes/Typo".
    ASSERT_TRUE(engine.templates().BuildScene("Typo"));
    GameObject* board = engine.scenes().FindRoot("board");
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->GetComponent<Recorder>(), nullptr);
    std::string error;
    for (const auto& line : log.Lines())
        if (line.error && line.text.find("Recordr") != std::string::npos) error = line.text;
    EXPECT_NE(error.find("Scenes/Typo: roots[0].components[1].type: unknown component type \"Recordr\""),
              std::string::npos)
        << error;
    // The expected list is built from the registry, so registering another component does not
    // break the test. The message has to join the names with ", " in the order Names() returns
    // them.
    const std::vector<std::string> names = ComponentRegistry::Names();
    ASSERT_GT(names.size(), 2u);
    std::string listed;
    for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
    EXPECT_NE(error.find("Registered types: " + listed), std::string::npos) << error;
    // The comma means another registered name has to follow "Recorder" in the list.
    EXPECT_NE(listed.find("Recorder, "), std::string::npos);
}

TEST_F(Core, HitTestPutsTheTopPictureFirstAndSkipsHiddenObjects) {
    auto make = [](const char* name, int order, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = {x, 0, 0};
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        go->AddComponent<BoxCollider2D>()->size = {1, 1};
        return go;
    };
    // The sorting orders are created as 2, 7, 5, so neither creation order nor its reverse gives
    // the expected result. The hidden object's 99 would put it first if inactive objects counted.
    make("low", 2, 0);
    make("high", 7, 0.4f);
    make("middle", 5, -0.4f);
    GameObject* hidden = make("hidden", 99, 0);
    hidden->SetActive(false);
    // The boxes are one unit wide around their objects: "low" covers x from -0.5 to 0.5, "high"
    // from -0.1 to 0.9 and "middle" from -0.9 to 0.1. The origin lies in all three.
    std::vector<BoxCollider2D*> hits = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->name(), "high");
    EXPECT_EQ(hits[1]->name(), "middle");
    EXPECT_EQ(hits[2]->name(), "low");
    // At x = 0.8 only "high" is hit, as its box reaches 0.9 while "low" ends at 0.5.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.8f, 0}).size(), 1u);
}

TEST_F(Core, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // The failing object is created before the good one, and it throws in both frames.
    GameObject::Create("bad")->AddComponent<Recorder>()->throwInUpdate = true;
    auto* good = GameObject::Create("good")->AddComponent<Recorder>();
    // The tag is set after AddComponent, so Awake and OnEnable were logged under "r" and only
    // later calls carry "good".
    good->tag = "good";
    Frame();
    Frame();
    EXPECT_TRUE(log.HasError("Recorder.Update: boom"));
    // Two frames must give two updates: the exception may neither end the frame for other objects
    // nor stop the frames after it.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "good.Update"), 2);
}
