/*
 * Clones templates and live objects and checks what the copy holds, when its hooks run, and what
 * comes back if something goes wrong on the way. The small rig types supply references inside,
 * outside and nowhere, so that each kind can be followed through a clone. The last test covers
 * searches by component type, over one tree and over the world.
 */
#include "Platform/Scene/Clone.h"

#include "Support/Probe.h"
#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

// A plain struct inside a vector, so that a clone has to follow references through nested
// described values.
struct Mount {
    Ref<Transform> Point;
    static void Describe(Fields<Mount>& fields) { fields.Saved("Point", &Mount::Point); }
};

struct Rig : Component {
    std::vector<Mount> Mounts;
    Ref<SceneObject> Outside;
    // Left out of Describe, so a clone starts with 0 whatever the original holds.
    int NotSaved = 0;

    static void Describe(Fields<Rig, Component>& fields) {
        fields.Saved("Mounts", &Rig::Mounts);
        fields.Saved("Outside", &Rig::Outside);
    }
};

// Adds no fields. It shows whether a clone made through a reference to the base keeps the derived
// type.
struct HeavyRig : Rig {
    static void Describe(Fields<HeavyRig, Rig>& /*fields*/) {}
};

using CloneTest = WorldTest;

TEST_F(CloneTest, ACloneIsDeepAndItsInnerReferencesPointAtItself) {
    const Ref<SceneObject> original = world->CreateTemplate("tank");
    const Ref<SceneObject> turret = original->CreateChild("turret");
    turret->SetLayer(4);
    turret->SetActive(false);
    turret->GetTransform()->SetLocalPosition({1, 2, 3});
    const Ref<Rig> rig = original->AddComponent<HeavyRig>();
    rig->Mounts = {{turret->GetTransform()}, {nullptr}};
    rig->Outside = world->CreateObject("outside");
    rig->NotSaved = 9;
    rig->SetEnabled(false);

    // Cloning a component copies its whole object with the children, and returns the component's
    // counterpart in the copy.
    const Ref<Rig> copy = Clone(rig);

    const Ref<Transform> copiedTurret = copy->GetTransform()->Find("turret");
    EXPECT_NE(copiedTurret, turret->GetTransform());
    EXPECT_EQ(copiedTurret->LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copiedTurret->Owner()->Layer(), 4);
    EXPECT_FALSE(copiedTurret->Owner()->ActiveSelf());
    EXPECT_EQ(&copy->Class(), &ClassOf<HeavyRig>());
    EXPECT_EQ(copy->Mounts.at(0).Point, copiedTurret);
    EXPECT_TRUE(IsNull(copy->Mounts.at(1).Point));
    // A reference that leads out of the cloned tree keeps its target.
    EXPECT_EQ(copy->Outside, rig->Outside);
    EXPECT_EQ(copy->NotSaved, 0);
    EXPECT_FALSE(copy->Enabled());
}

TEST_F(CloneTest, HooksRunOnTheWholeCloneAndNeverOnTheTemplate) {
    const Ref<SceneObject> original = world->CreateTemplate("tank");
    std::vector<std::size_t> mountsSeen;
    Probe::AddTo(original, "create", [&](Probe& probe) {
        // The probe sits on the root and looks at its child, so it finds three mounts only if the
        // whole tree is filled in before the first creation hook. A run on the template would add
        // another entry.
        mountsSeen.push_back(probe.Owner()->GetComponentsInChildren<Rig>().at(0)->Mounts.size());
    });
    original->CreateChild("turret")->AddComponent<Rig>()->Mounts.resize(3);
    Step();
    EXPECT_TRUE(IsNull(world->FindComponent<Rig>()));

    Clone(original);

    EXPECT_EQ(mountsSeen, std::vector<std::size_t>{3});
}

TEST_F(CloneTest, AChildThatTheSetUpMovesOutGetsItsHooksWhateverBecomesOfTheClone) {
    const Ref<Transform> overlay = world->CreateObject("overlay")->GetTransform();
    const Ref<SceneObject> original = world->CreateTemplate("unit");
    Probe::AddTo(original->CreateChild("bar"), [](Probe& /*probe*/, std::string_view /*hook*/) {});
    const auto cloneAndThen = [&](auto afterwards) {
        Clone(original, [&](SceneObject& clone) {
            // Moved to a live parent before the clone's fate is decided, so the child no longer
            // depends on it.
            clone.GetTransform()->Find("bar")->SetParent(overlay);
            afterwards(clone);
        });
    };

    cloneAndThen([](SceneObject& /*clone*/) {});
    cloneAndThen([](SceneObject& clone) { DestroyImmediate(clone.GetTransform()); });
    // The error reaches the caller, but the child that was moved out must still be started up.
    EXPECT_THROW(cloneAndThen([](SceneObject& /*clone*/) { throw Error("boom"); }), Error);

    for (const int index : {0, 1, 2}) {
        EXPECT_TRUE(overlay->GetChild(index)->Owner()->GetComponent<Probe>()->IsRunning()) << index;
    }
}

TEST_F(CloneTest, ACloneThatDestroysItselfComesBackDestroyed) {
    const Ref<SceneObject> original = world->CreateTemplate("doomed");
    Probe::AddTo(original, "create", [](Probe& probe) { DestroyImmediate(probe.Owner()); });
    // This child goes down with its parent before its turn comes, so none of its hooks may run.
    Probe::AddTo(original->CreateChild("late"), [](Probe& /*probe*/, std::string_view hook) { FAIL() << hook; });

    const Ref<SceneObject> clone = Clone(original);

    EXPECT_FALSE(IsNull(clone));
    EXPECT_FALSE(IsAlive(clone));
    EXPECT_THROW(Clone(clone), DestroyedObjectError);
    EXPECT_THROW(Clone(Ref<SceneObject>()), NullReferenceError);
}

TEST_F(CloneTest, SearchesSeeDerivedTypesOnActiveObjectsInTreeOrder) {
    const Ref<SceneObject> root = world->CreateObject("root");
    const Ref<SceneObject> first = root->CreateChild("first");
    const Ref<SceneObject> hidden = root->CreateChild("hidden");
    const Ref<Rig> last = root->CreateChild("last")->AddComponent<Rig>();
    // Created after "last" but placed under the first child, so it comes first in tree order.
    // Being disabled does not hide it, whereas everything below the inactive object is passed
    // over.
    const Ref<Rig> deep = first->CreateChild("deep")->AddComponent<HeavyRig>();
    const Ref<Rig> apart = world->CreateObject("apart")->AddComponent<Rig>();
    hidden->CreateChild("below")->AddComponent<Rig>();
    hidden->SetActive(false);
    deep->SetEnabled(false);

    EXPECT_EQ(root->GetComponentsInChildren<Rig>(), (std::vector{deep, last}));
    EXPECT_EQ(world->FindComponents<Rig>(), (std::vector{deep, last, apart}));
    EXPECT_EQ(world->FindComponent<Rig>(), deep);
    EXPECT_TRUE(IsNull(root->GetComponent<Rig>()));
}

} // namespace
} // namespace Tessvane::Testing
