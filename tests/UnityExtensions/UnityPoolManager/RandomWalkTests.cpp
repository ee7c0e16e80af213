#include "Platform/Core/Random.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawn.h"

#include "PoolFixture.h"
#include "Support/Probe.h"

#include <algorithm>
#include <unordered_set>

namespace Tessvane::Testing {
namespace {

/// Tells the walk that it is about to give its object back, which is the only way for a taker to lose one unasked.
struct WatchedDespawn : AutoDespawn {
    static inline std::function<void(const Ref<Transform>&)> BeforeDespawn;

    void DespawnSelf() override {
        BeforeDespawn(GetTransform());
        AutoDespawn::DespawnSelf();
    }
    static void Describe(Fields<WatchedDespawn, AutoDespawn>& /*fields*/) {}
};

/// Does random things to one container, also from inside hooks and callbacks. The model is the list of clones that are
/// out: nothing on it may be handed out, and every other living clone has to be in a pool.
class RandomWalkTest : public PoolFixture {
protected:
    struct Held {
        Ref<Transform> Clone;
        bool Typed;
    };

    RandomWalkTest() {
        loader->AddTemplate("timed")->AddComponent<WatchedDespawn>();
        for (const char* path : {"arrow", "timed"}) {
            const Ref<SceneObject> prefab = loader->Assets[path].As<SceneObject>();
            prefab->AddComponent<Piece>();
            Probe::AddTo(prefab, [this](Probe& probe, std::string_view hook) {
                if (hook == "create") clones.push_back(probe.GetTransform());
                if (hook == "enable" || hook == "disable" || hook == "destroy") MaybeMeddle();
            });
        }
        WatchedDespawn::BeforeDespawn = [this](const Ref<Transform>& clone) { Release(clone); };
    }

    ~RandomWalkTest() override {
        meddling = false;
        world.reset();
        WatchedDespawn::BeforeDespawn = nullptr;
    }

    std::size_t Below(std::size_t limit) { return random.Bits() % limit; }

    void Release(const Ref<Transform>& clone) {
        std::erase_if(out, [&](const Held& held) { return held.Clone == clone; });
    }

    [[nodiscard]] bool IsOut(const Ref<Transform>& clone) const {
        return std::ranges::any_of(out, [&](const Held& held) { return held.Clone == clone; });
    }

    void Receive(const Ref<Transform>& clone, bool typed) {
        if (IsAlive(clone)) {
            EXPECT_FALSE(IsOut(clone)) << "One clone went to two takers.";
            EXPECT_TRUE(clone->Owner()->ActiveSelf()) << "A taker got a clone that is back in its pool.";
            out.push_back({clone, typed});
            ++served;
        }
        MaybeMeddle();
    }

    void MaybeMeddle() {
        if (!meddling || depth >= 3 || Below(6) != 0) return;
        ++depth;
        Act();
        --depth;
    }

    void Act() {
        constexpr const char* Paths[] = {"arrow", "timed", "arrow", "timed", "timed", "missing", "broken"};
        const char* path = Paths[Below(std::size(Paths))];
        Ref<Transform>& parent = parents[Below(std::size(parents))];
        if (!IsAlive(parent)) parent = NewParent();
        const Ref<Transform> anyClone = clones.empty() ? nullptr : clones[Below(clones.size())];

        switch (Below(14)) {
        case 0:
        case 1:
        case 2:
            container->SpawnGameObjectFromPoolAsync(
                path, [this](const Ref<Transform>& clone) { Receive(clone, false); }, Below(3) > 0 ? parent : nullptr);
            break;
        case 3:
            container->SpawnFromPoolAsync<Piece>(path, [this](const Ref<Piece>& piece) {
                Receive(IsAlive(piece) ? piece->GetTransform() : nullptr, true);
            });
            break;
        case 4: Preload(path); break;
        case 5:
            if (loader->WaitingCount() > 0) loader->Answer(Below(loader->WaitingCount()));
            break;
        case 6: parent->Owner()->SetActive(Below(2) == 0); break;
        case 7: DestroyNowOrLater(parent); break;
        case 8: DestroyNowOrLater(anyClone); break;
        default: ReturnOne();
        }
    }

    FireAndForget Preload(const char* path) {
        const Task<> preload = container->PreloadGameObjectFromPoolAsync(path, 3);
        try {
            co_await preload;
        } catch (const DestroyedObjectError&) {
            preloadFaulted = true;
        }
    }

    void DestroyNowOrLater(const Ref<Transform>& victim) {
        if (IsAlive(victim)) (Below(2) == 0 ? Destroy : DestroyImmediate)(victim->Owner());
    }

    void ReturnOne() {
        if (out.empty()) return;
        const Held held = out[Below(out.size())];
        Release(held.Clone);
        if (!held.Typed) {
            container->ReturnGameObjectToPool(held.Clone);
        } else if (IsAlive(held.Clone)) {
            container->ReturnObjectToPool(held.Clone->Owner()->GetComponent<Piece>());
        }
    }

    void CheckModel() {
        std::erase_if(clones, [](const Ref<Transform>& clone) { return !IsAlive(clone); });
        for (const Ref<Transform>& clone : clones) {
            // A pool does not store a clone whose deferred destroy is pending.
            if (clone->Owner()->GetLife() != Life::Alive) continue;
            if (IsOut(clone)) {
                ASSERT_TRUE(clone->Owner()->ActiveSelf());
            } else if (!IsParked(clone)) {
                // The one way to lose a clone: a preload that faults leaves out what it had taken.
                ASSERT_TRUE(preloadFaulted);
                Destroy(clone->Owner());
            }
        }
        preloadFaulted = false;
    }

    /// The expected lines: failed loads, and requests whose clone was destroyed under them.
    void CheckLog() {
        for (const std::string& line : TakeErrors()) {
            ASSERT_THAT(line, testing::ContainsRegex("missing failed !|Unobserved task error: (broken|.*destroyed)"));
        }
    }

    Random random{2026};
    bool meddling = true;
    bool preloadFaulted = false;
    int depth = 0;
    int served = 0;
    std::vector<Ref<Transform>> clones;
    std::vector<Held> out;
    Ref<Transform> parents[3];
};

TEST_F(RandomWalkTest, EveryCloneIsAlwaysOutStoredOrDestroyed) {
    loader->AnswersLater = true;
    for (int life = 0; life < 30; ++life) {
        for (int step = 0; step < 300; ++step) {
            Below(8) == 0 ? Step() : Act();
            CheckLog();
            CheckModel();
            ASSERT_FALSE(HasFailure()) << "In life " << life << " at step " << step;
        }

        // What looked stored really was, if the container destroys it; what is out stays.
        meddling = false;
        DestroyImmediate(container);
        loader->AnswerAll();
        Step();
        for (const Ref<Transform>& clone : clones) {
            if (IsAlive(clone)) {
                EXPECT_TRUE(clone->Owner()->ActiveSelf());
                DestroyImmediate(clone);
            }
        }
        CheckLog();
        out.clear();
        container = StartContainer("pools");
        root = container->GetTransform();
        meddling = true;
    }
    EXPECT_GT(served, 1000);
}

} // namespace
} // namespace Tessvane::Testing
