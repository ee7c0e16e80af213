/*
 * Pins down how a singleton component claims and frees its slot. Each test adds components to a
 * fresh object, reads `Instance`, and compares the whole log, so a hook that ran for a rejected
 * duplicate would show up as an extra line.
 */
#include "UnityExtensions/UnityExtension/MonoSingleton.h"

#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

using Unity::Extension::MonoSingleton;

/// Logs whom `Instance` names in each of its two operations.
class Music : public MonoSingleton<Music> {
public:
    static void Describe(Fields<Music, MonoSingleton<Music>>& /*fields*/) {}

protected:
    // The slot must be filled before this hook runs and still be filled during release, since both
    // hooks go through `Instance()` to get the name.
    void InitOnAwake() override { Log::Info("init " + Instance()->Name()); }
    void ReleaseOnDestroy() override { Log::Info("release " + Instance()->Name()); }
};

struct Weather : MonoSingleton<Weather> {
    static void Describe(Fields<Weather, MonoSingleton<Weather>>& /*fields*/) {}
};

using MonoSingletonTest = WorldTest;

TEST_F(MonoSingletonTest, TheFirstRegistersAndALaterOneDestroysItsObject) {
    EXPECT_TRUE(IsNull(Music::Instance()));
    const Ref<Music> first = world->CreateObject("first")->AddComponent<Music>();
    const Ref<SceneObject> second = world->CreateObject("second");
    second->AddComponent<Music>();
    // Registers while the `Music` slot is taken, so the slots must be separate for each type.
    const Ref<Weather> weather = world->CreateObject("weather")->AddComponent<Weather>();

    EXPECT_FALSE(IsAlive(second));
    EXPECT_EQ(Music::Instance(), first);
    EXPECT_EQ(Weather::Instance(), weather);

    DestroyImmediate(first);
    EXPECT_TRUE(IsNull(Music::Instance()));
    world->CreateObject("third")->AddComponent<Music>();
    EXPECT_EQ(TakeInfos(), (Lines{"init first", "release first", "init third"}));
}

TEST_F(MonoSingletonTest, TwoOnOneObjectTakeEachOtherDown) {
    const Ref<SceneObject> shared = world->CreateObject("shared");
    shared->AddComponent<Music>();
    // The duplicate destroys the object that also carries the registered component, hence one
    // release line and an empty slot.
    shared->AddComponent<Music>();

    EXPECT_FALSE(IsAlive(shared));
    EXPECT_TRUE(IsNull(Music::Instance()));
    EXPECT_EQ(TakeInfos(), (Lines{"init shared", "release shared"}));
}

} // namespace
} // namespace Tessvane::Testing
