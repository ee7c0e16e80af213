/*
 * Pins down when the world calls the hooks of its components, and that this order survives
 * whatever the hooks do to the scene. Most tests attach probes that write to a shared trace, step
 * the world and compare the text. Later ones end the world while tasks, references or destructors
 * are still at work, and the last one mixes random changes. Hooks hold references to test locals
 * and fixture members, so the world has to end before those do.
 */
#include "Platform/Core/Random.h"
#include "Platform/Core/ScopeExit.h"
#include "Platform/Rendering/RenderTexture.h"
#include "Platform/Scene/Clone.h"

#include "Support/Allocations.h"
#include "Support/Probe.h"
#include "Support/WorldTest.h"

#include <limits>
#include <unordered_map>

namespace Tessvane::Testing {
namespace {

/// Adds "render" to a trace in each frame.
struct Painter : Component {
    std::string* Trace = nullptr;
    void OnRender() override { *Trace += "render "; }
    static void Describe(Fields<Painter, Component>& /*fields*/) {}
};

class HookTest : public WorldTest {
protected:
    // Hooks that run at the end of the world still append to `trace`, which is gone by the time
    // the base class would let go of the world.
    ~HookTest() override { world.reset(); }

    Ref<Probe> Trace(const Ref<SceneObject>& object) {
        return Probe::AddTo(object, [this](Probe& probe, std::string_view hook) {
            trace += probe.Name() + '.' + std::string(hook) + ' ';
        });
    }

    // Empties the trace, so that each check sees only the hooks called since the last one.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

TEST_F(HookTest, AFrameRunsInTheDocumentedOrder) {
    const Ref<SceneObject> a = world->CreateObject("a");
    Trace(a);
    Trace(a->CreateChild("b"));
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");

    // The string is a parameter and not a capture, because the lambda object dies with this
    // statement while the coroutine still waits. Parameters live on in the coroutine.
    [](std::string& out) -> FireAndForget {
        co_await Delay(0);
        out += "tick ";
    }(trace);
    // Only marks the object: it goes through this whole frame and is destroyed at its end,
    // together with its child.
    Destroy(a);
    EXPECT_TRUE(IsAlive(a));
    Step();

    EXPECT_EQ(TakeTrace(), "a.start b.start tick a.frame b.frame a.end b.end a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(IsAlive(a));

    // One component joins in each of the steps before rendering, and the first is to go in the same frame.
    [](std::function<void()> join) -> FireAndForget {
        const Task<> tick = Delay(0);
        co_await tick;
        // Joins while tasks run, after the first starts of the frame. It is still started in time
        // for its frame hook, and the destruction asked for here waits until after rendering.
        join();
    }([this] { Destroy(Trace(world->CreateObject("c"))); });
    const Ref<SceneObject> host = world->CreateObject("host");
    // An object made in a frame hook is started before the end hooks but gets no frame hook this
    // time. One made in an end hook is started before rendering and gets neither.
    Probe::AddTo(host, "frame", [this](Probe& /*probe*/) { Trace(world->CreateObject("d")); });
    Probe::AddTo(host, "end", [this](Probe& /*probe*/) { Trace(world->CreateObject("e")); });
    host->AddComponent<Painter>()->Trace = &trace;
    Step();

    EXPECT_EQ(TakeTrace(), "c.create c.enable "
                           "c.start d.create d.enable c.frame "
                           "d.start e.create e.enable c.end d.end "
                           "e.start render c.disable c.destroy ");
}

TEST_F(HookTest, TheCreationHookWaitsForTheObjectButNotForTheEnabledFlag) {
    const Ref<SceneObject> parent = world->CreateObject("parent");
    parent->SetActive(false);
    const Ref<Probe> probe = Trace(parent->CreateChild("a"));
    probe->SetEnabled(false);
    // Destroyed before its object was ever active, so it gets no creation hook and no destruction
    // hook either.
    DestroyImmediate(Trace(parent->CreateChild("never")));
    Step();
    EXPECT_EQ(TakeTrace(), "");

    parent->SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "a.create ");

    probe->SetEnabled(true);
    Step();
    // Going off and on again repeats the disable and enable hooks, but neither creation nor start.
    parent->SetActive(false);
    parent->SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "a.enable a.start a.frame a.end a.disable a.enable a.frame a.end ");
}

TEST_F(HookTest, OneComponentCanBeDestroyedWithoutItsObject) {
    const Ref<SceneObject> object = world->CreateObject("a");
    const Ref<Probe> probe = Trace(object);
    TakeTrace();

    DestroyImmediate(probe);
    // A second request for a component that is already destroyed passes quietly and brings no
    // further hooks.
    Destroy(probe);
    Step();

    EXPECT_EQ(TakeTrace(), "a.disable a.destroy ");
    EXPECT_TRUE(IsAlive(object));
    EXPECT_TRUE(IsNull(object->GetComponent<Probe>()));
    EXPECT_THROW((void)probe->GetTransform(), DestroyedObjectError);
}

TEST_F(HookTest, AFaultIsLoggedAndTheFrameGoesOn) {
    Probe::AddTo(world->CreateObject("bad"), [](Probe& probe, std::string_view hook) {
        if (hook == "create") throw std::runtime_error("boom");
        // A step within a step is refused with an error, which is logged like the one thrown on
        // creation.
        if (hook == "frame") World::Current().Step(1);
        if (hook == "end") DestroyImmediate(probe.Owner());
    });
    // Comes after the faulty object, so its full trace shows that the loops carry on past each
    // fault.
    Trace(world->CreateObject("a"));
    Step();

    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unhandled error: boom", testing::HasSubstr("inside a frame")));
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.start a.frame a.end ");
}

TEST_F(HookTest, AChildThatLeavesInItsDisableHookSurvivesItsParent) {
    const Ref<SceneObject> parent = world->CreateObject("parent");
    const Ref<SceneObject> child = parent->CreateChild("child");
    const Ref<SceneObject> sibling = parent->CreateChild("sibling");
    // Becomes a root while its parent is being taken down, and so drops out of the destruction and
    // is active again.
    Probe::AddTo(child, "disable", [](Probe& probe) { probe.GetTransform()->SetParent(nullptr); });

    DestroyImmediate(parent);

    EXPECT_FALSE(IsAlive(sibling));
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(HookTest, ADyingParentTakesNoReplacementForADyingChild) {
    const Ref<SceneObject> board = world->CreateObject("board");
    const Ref<SceneObject> unit = world->CreateTemplate("unit");
    Probe::AddTo(unit, "destroy", [&](Probe& /*probe*/) {
        // The board still counts as alive while its children go, so the hook does make a clone.
        // Attaching it is what fails, and the error is logged once.
        if (IsAlive(board)) Clone(unit)->GetTransform()->SetParent(board->GetTransform());
    });
    Clone(unit)->GetTransform()->SetParent(board->GetTransform());

    DestroyImmediate(board);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("'board' is being destroyed")));
    // The clone that found no parent is still in the world, and its hook uses `board` and `unit`.
    // The world therefore ends while these locals exist.
    world.reset();
}

/// Destroys its object when that is switched off, and runs an action from its destructor.
struct LastWords : Component {
    // Must be set before the component goes: calling an empty function throws, and an exception
    // leaving a destructor ends the program.
    std::function<void()> Action;
    ~LastWords() override { Action(); }
    void OnDisable() override { DestroyImmediate(Owner()); }
    static void Describe(Fields<LastWords, Component>& /*fields*/) {}
};

TEST_F(HookTest, ADestructorMayChangeTheSceneInTheMiddleOfAnActivation) {
    const Ref<SceneObject> crowd = world->CreateObject("crowd");
    for (int count = 0; count < 50; ++count) Trace(crowd);
    const Ref<SceneObject> object = world->CreateObject("object");
    // No reference is kept here, so nothing in the test holds the component back once its object
    // is destroyed.
    object->AddComponent<LastWords>()->Action = [&] { crowd->SetActive(false); };

    object->SetActive(false);

    EXPECT_FALSE(crowd->GetComponent<Probe>()->IsRunning());
}

TEST_F(HookTest, SwitchingOffInsideAHookRunsTheDisableHooksThatAreStillOwed) {
    const Ref<SceneObject> parent = world->CreateObject("parent");
    const Ref<SceneObject> child = parent->CreateChild("a");
    bool once = true;
    Probe::AddTo(child, "disable", [&](Probe& /*probe*/) {
        // The hook runs again when the world ends, and must not move the child a second time.
        if (!std::exchange(once, false)) return;
        child->SetActive(false);
        child->GetTransform()->SetParent(nullptr);
        child->SetActive(true);
    });
    // Added after the acting probe, so its own disable hook is still due when the child is
    // switched back on. It has to come before the enable hook.
    Trace(child);
    TakeTrace();

    parent->SetActive(false);
    EXPECT_EQ(TakeTrace(), "a.disable a.enable ");
    // Ends the world while `once` and `child`, which the hook uses, still exist.
    world.reset();
}

TEST_F(HookTest, NoComponentIsSkippedOrRunTwiceWhileTheFrameListChurns) {
    const Ref<SceneObject> flicker = world->CreateObject("flicker");
    Probe::AddTo(flicker, [](Probe& /*probe*/, std::string_view /*hook*/) {});
    int frames = 0;
    for (int index = 0; index < 5; ++index) {
        Probe::AddTo(world->CreateObject("steady"), "frame", [&](Probe& /*probe*/) {
            ++frames;
            // Starts with off and ends with on, so the flickering probe leaves and rejoins the
            // frame fifty times in each call and is active afterwards.
            for (int flick = 0; flick < 100; ++flick) flicker->SetActive(flick % 2 == 1);
        });
    }
    Step(2);
    // Five probes in two frames make ten calls; a single skipped or repeated one changes the sum.
    EXPECT_EQ(frames, 10);
    if (CanCountAllocations) {
        EXPECT_EQ(AllocationsDuring([&] { Step(10); }), 0U);
    }
}

TEST_F(HookTest, ALevelRestartKeepsChosenRootsAndSetsOnlyLevelTimeBack) {
    const Ref<SceneObject> gone = world->CreateObject("gone");
    const Ref<SceneObject> kept = world->CreateObject("kept");
    kept->KeepAcrossLevels();
    FrameClock& clock = world->Clock();
    clock.SetTimeScale(2);
    Step(2);
    // Two steps at double speed make 1, so each adds 0.5. After the restart, one more step gives a
    // level time of 0.5 and a game time of 1.5, which also shows that the time scale is kept.
    EXPECT_EQ(clock.LevelTime(), 1);

    world->RestartLevel();
    Step();

    EXPECT_EQ(world->Roots(), std::vector{kept});
    EXPECT_FALSE(IsAlive(gone));
    EXPECT_EQ(clock.LevelTime(), 0.5f);
    EXPECT_EQ(clock.GameTime(), 1.5);
    EXPECT_EQ(clock.RestartCount(), 1U);
}

TEST_F(HookTest, MisuseOfTheWorldIsATypedError) {
    // The fixture's world already exists, and there can be only one at a time.
    EXPECT_THROW(World{}, InvalidOperationError);
    EXPECT_THROW(world->Step(-1), ArgumentOutOfRangeError);
    // Every ordered comparison with NaN is false, so a mere test for less than zero would let it
    // through.
    EXPECT_THROW(world->Step(std::numeric_limits<float>::quiet_NaN()), ArgumentOutOfRangeError);
    EXPECT_THROW(world->Clock().SetTimeScale(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(Destroy(nullptr), NullReferenceError);

    const Task<> delay = Delay(0);
    Step();
    EXPECT_EQ(delay.Status(), TaskStatus::Succeeded);

    world.reset();
    EXPECT_THROW((void)World::Current(), InvalidOperationError);
}

// Can form a ring of references, and carries a token whose use count tells whether the component
// was freed.
struct Partner : Component {
    Ref<Partner> Other;
    std::shared_ptr<int> Token;
    static void Describe(Fields<Partner, Component>& /*fields*/) {}
};

TEST_F(HookTest, TheEndOfAWorldFreesComponentsThatReferToEachOther) {
    const auto token = std::make_shared<int>();
    const Ref<Partner> a = world->CreateObject("a")->AddComponent<Partner>();
    a->Other = world->CreateTemplate("b")->AddComponent<Partner>();
    // Closes the ring between a live component and one in a template. Counting references alone
    // would never free either of them.
    a->Other->Other = a;
    a->Other->Token = token;
    DestroyImmediate(a);

    world.reset();

    EXPECT_EQ(token.use_count(), 1);
    // The test still holds this one, so it can be asked, but it answers as destroyed.
    EXPECT_FALSE(IsAlive(a));
    EXPECT_THROW((void)a->Name(), DestroyedObjectError);
}

/// Waits for longer than any test, and runs `action` when it is freed.
FireAndForget WhenFreed(std::function<void()> action) {
    // The guard fires when the waiting coroutine is freed. `action` is a parameter of the
    // coroutine and outlives its locals, so it can still be called then.
    const ScopeExit guard([&action] { action(); });
    const Task<> wait = Delay(1'000'000);
    co_await wait;
}

TEST_F(HookTest, TheEndOfAWorldStopsTasksThatReplaceThemselves) {
    int tracks = 0;
    const std::function<void()> playNext = [&] {
        // The limit is only there to make a failure of what would hang.
        if (++tracks < 1000) WhenFreed(playNext);
    };
    playNext();

    NewWorld();

    // More than two means that replacements were started during the end as well; fewer than 1000
    // means that the world and not the limit stopped them.
    EXPECT_THAT(tracks, testing::AllOf(testing::Gt(2), testing::Lt(1000)));
    EXPECT_EQ(Delay(0).Status(), TaskStatus::Pending) << "the next world runs tasks again";
}

TEST_F(HookTest, TheEndOfAWorldFreesNoComponentThatAWaitingTaskStillHolds) {
    bool wasStillThere = false;
    // A weak reference, so that only the scene and the waiting tasks keep the component.
    const WeakRef<Partner> player = world->CreateObject("player")->AddComponent<Partner>();
    WhenFreed(
        [&, first = player.Lock()] { WhenFreed([&, second = first] { wasStillThere = !IsNull(player.Lock()); }); });
    world.reset();
    EXPECT_TRUE(wasStillThere);
}

TEST_F(HookTest, TheEndOfAWorldCarriesOutADestroyThatAFreedTaskAsksFor) {
    const Ref<RenderTexture> texture = Make<RenderTexture>(1, 1);
    // Destruction is normally put off to the end of a frame. No frame follows here, so the end of
    // the world has to carry it out.
    WhenFreed([&] { Destroy(texture); });
    world.reset();
    EXPECT_FALSE(IsAlive(texture));
}

TEST_F(HookTest, TheEndOfAWorldFreesWhatItsLastDestructorsLeave) {
    const auto token = std::make_shared<int>();
    const Ref<LastWords> last = world->CreateObject("last")->AddComponent<LastWords>();
    last->Action = [&] {
        const Ref<Partner> loner = World::Current().CreateObject("loner")->AddComponent<Partner>();
        // A component that refers to itself is not freed by counting references; the field has to
        // be cleared for that.
        loner->Other = loner;
        loner->Token = token;
        DestroyImmediate(loner->Owner());
    };
    world.reset();
    EXPECT_EQ(token.use_count(), 1);
}

/// Hooks that do random things to the scene, and check the order in which they themselves are called.
class Mayhem {
public:
    explicit Mayhem(std::uint64_t seed) : _random(seed) {}

    void Act() {
        // Hooks may have destroyed objects since the last call, so dead ones are dropped before
        // one is picked.
        std::erase_if(_objects, [](const Ref<SceneObject>& object) { return !IsAlive(object); });
        if (_objects.size() < 12) Populate(World::Current().CreateObject(""));
        // A copy and not a reference into the list, which grows and shrinks when hooks act in
        // turn.
        const Ref<SceneObject> object = Any();
        // Filling a new object runs hooks, and these may have destroyed the picked one or left the
        // list empty.
        if (!IsAlive(object)) return;
        const Ref<Probe> probe = object->GetComponent<Probe>();
        switch (Below(9)) {
        case 0: DestroyImmediate(object); break;
        case 1: Destroy(object); break;
        case 2:
            if (IsAliveAndNotDying(object)) Populate(object->CreateChild(""));
            break;
        case 3: object->SetActive(false); break;
        case 4: object->SetActive(true); break;
        case 5:
            if (IsAlive(probe)) probe->SetEnabled(!probe->Enabled());
            break;
        case 6:
            if (IsAlive(probe)) DestroyImmediate(probe);
            break;
        case 7:
            // The limit on children keeps clones of clones from growing without bound.
            if (object->GetTransform()->ChildCount() < 2) _objects.push_back(Clone(object));
            break;
        default: Reparent(object, Any());
        }
    }

    // Holds between actions, when no hook is running: the last hook is "enable" exactly for probes
    // that should be running, and "destroy" exactly for dead ones. One that was created but never
    // enabled is neither.
    void CheckSettled() const {
        for (const auto& [probe, last] : _lastHook) {
            const bool shouldRun = IsAlive(probe) && probe->Enabled() && probe->Owner()->ActiveInHierarchy();
            ASSERT_EQ(last == "enable", shouldRun);
            ASSERT_EQ(last == "destroy", !IsAlive(probe));
        }
    }

private:
    // The limit must not be zero, which is why the list is checked for being empty before it is
    // drawn from.
    std::size_t Below(std::size_t limit) { return _random.Bits() % limit; }
    Ref<SceneObject> Any() { return _objects.empty() ? nullptr : _objects[Below(_objects.size())]; }

    static void Reparent(const Ref<SceneObject>& object, const Ref<SceneObject>& parent) {
        try {
            object->GetTransform()->SetParent(IsAlive(parent) ? parent->GetTransform() : nullptr);
        } catch (const Error&) {
            // The parent was a descendant, or dying.
        }
    }

    void Populate(const Ref<SceneObject>& object) {
        _objects.push_back(object);
        // The hooks of the first probe may destroy the object, so this is asked again before the
        // second is added.
        for (int count = 0; count < 2 && IsAlive(object); ++count) {
            Probe::AddTo(object, [this](Probe& probe, std::string_view hook) { OnHook(probe, hook); });
        }
    }

    void OnHook(Probe& probe, std::string_view hook) {
        // A probe seen for the first time gets an empty entry, which is what the creation hook
        // expects to find.
        std::string_view& last = _lastHook[Ref<Probe>(&probe)];
        if (hook == "create") {
            EXPECT_EQ(last, "");
        } else if (hook == "enable" || hook == "destroy") {
            EXPECT_THAT(last, testing::AnyOf("create", "disable"));
        } else {
            EXPECT_EQ(last, "enable");
        }
        // Start, frame and end leave the state at "enable". It is stored before acting below,
        // because a nested action may call the next hook of this same probe.
        if (hook != "start" && hook != "frame" && hook != "end") last = hook;
        EXPECT_TRUE(IsAlive(probe.Owner()));

        // Acts on one call in five and at most four levels deep, so that hooks nest but the
        // recursion ends.
        if (_depth < 4 && Below(5) == 0) {
            ++_depth;
            Act();
            --_depth;
        }
    }

    Random _random;
    int _depth = 0;
    std::vector<Ref<SceneObject>> _objects;
    // Holding references keeps destroyed probes in memory, so that they can still be asked whether
    // they are alive and no new probe takes over an old entry.
    std::unordered_map<Ref<Probe>, std::string_view> _lastHook;
};

TEST_F(HookTest, HooksStayInOrderWhateverTheyDoToTheScene) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Mayhem mayhem(seed);
        for (int round = 0; round < 100; ++round) {
            mayhem.Act();
            // Nine rounds out of ten change the scene between frames, and requested destructions
            // pile up until the next step.
            if (round % 10 == 0) Step();
            mayhem.CheckSettled();
        }
        // The hooks point to `mayhem`, so the world is replaced while it still exists. The hooks
        // called during that end are checked as well.
        NewWorld();
    }
}

} // namespace
} // namespace Tessvane::Testing
