// Single-instance access: find or create, kept across scene loads, found again after a
// destroy; registration singletons remove later copies; plain-class and data-asset ones.
#include <gtest/gtest.h>

#include "framework/CSharpSingleton.h"
#include "framework/MonoSingleton.h"
#include "framework/Singleton.h"
#include "framework/SingletonDataAsset.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"

// Checks the single-instance templates by giving each a tiny type of its own: two component kinds,
// a plain struct and a tuning struct read as a data asset. The component tests run inside a
// headless engine that the fixture builds anew for each test, since their instances live on scene
// objects. The plain-class test needs no engine, and the data-asset test builds one with an asset
// folder of its own. The destroy counter is static, so it outlives both the component and the test
// that raised it.
class TestKeeper : public MonoSingleton<TestKeeper> {
    TS_COMPONENT(TestKeeper)
public:
    int destroyedCalls = 0;
    static inline int singletonDestroyCalls = 0;

protected:
    void OnSingletonDestory() override { ++singletonDestroyCalls; }
};
// Adds nothing to its base: it exists so that a lookup through the base type has a derived
// component to find.
class SpecialTestKeeper : public TestKeeper {
    TS_COMPONENT(SpecialTestKeeper)
};

class TestOnly : public Singleton<TestOnly> {
    TS_COMPONENT(TestOnly)
};

struct TestPlain {
    int value = 7;
};

// The initialiser 3 is the value the data-asset test expects when nothing could be loaded.
struct TestTuning {
    int speed = 3;
    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
    }
};

namespace {
struct Singletons : ::testing::Test {
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{}};
};
}  // namespace

TEST_F(Singletons, MonoSingletonCreatesANamedObjectThatSurvivesSceneLoads) {
    TestKeeper* first = TestKeeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "(singleton) TestKeeper");
    EXPECT_EQ(TestKeeper::Instance(), first);
    // The builder accepts any scene name, so "Next" loads without a scene file.
    engine.scenes().SetBuilder([](const std::string&) { return true; });
    engine.scenes().LoadScene("Next");
    engine.Step(1.0f / 60);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(TestKeeper::Instance(), first);
}

TEST_F(Singletons, MonoSingletonFindsAnActiveObjectOfADerivedTypeAndLooksAgainAfterADestroy) {
    platform::GameObject* a = platform::GameObject::Create("a");
    auto* special = a->AddComponent<SpecialTestKeeper>();
    EXPECT_EQ(TestKeeper::Instance(), special);
    // The counter is never reset between tests, so only its rise is compared.
    const int before = TestKeeper::singletonDestroyCalls;
    platform::GameObject::Destroy(a);
    EXPECT_EQ(TestKeeper::singletonDestroyCalls, before + 1);
    platform::GameObject* b = platform::GameObject::Create("b");
    auto* other = b->AddComponent<TestKeeper>();
    EXPECT_EQ(TestKeeper::Instance(), other);
}

TEST_F(Singletons, ASecondSingletonObjectRemovesItself) {
    auto* first = platform::GameObject::Create("first")->AddComponent<TestOnly>();
    // The handle is taken before the component is added, because adding it destroys the object; a
    // plain pointer would dangle, while the handle then tests false.
    platform::Ref<platform::GameObject> second(platform::GameObject::Create("second"));
    second->AddComponent<TestOnly>();
    EXPECT_FALSE(second);
    EXPECT_EQ(TestOnly::instance(), first);
    EXPECT_TRUE(TestOnly::instanceExists());
    // Destroying the registered object must also clear the registration.
    platform::GameObject::Destroy(&first->gameObject());
    EXPECT_FALSE(TestOnly::instanceExists());
}

TEST(PlainSingletons, CSharpSingletonIsOneObjectAndNamesItself) {
    TestPlain* p = CSharpSingleton<TestPlain>::Instance();
    EXPECT_EQ(CSharpSingleton<TestPlain>::Instance(), p);
    EXPECT_NE(CSharpSingleton<TestPlain>::S_name.find("Singleton"), std::string::npos);
    EXPECT_NE(CSharpSingleton<TestPlain>::S_name.find("TestPlain"), std::string::npos);
}

TEST(PlainSingletons, DataAssetFallsBackToDefaultsAndSaysSo) {
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{"/nonexistent-assets", {}}};
    platform::LogCapture log;
    // Drops any instance kept from earlier, so the next access has to try the load again while the
    // log is being captured.
    SingletonDataAsset<TestTuning>::ResetForTests();
    ASSERT_NE(SingletonDataAsset<TestTuning>::Instance(), nullptr);
    EXPECT_EQ(SingletonDataAsset<TestTuning>::Instance()->speed, 3);
    EXPECT_TRUE(log.Has("Creating Resources/TestTuning.asset"));
}
