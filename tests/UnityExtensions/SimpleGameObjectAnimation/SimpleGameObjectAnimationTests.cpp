/*
 * Runs animation components frame by frame in a test world and checks the times they sample and
 * the poses they set. Enabling or StartPlay begins a pass, each frame hands the elapsed time to
 * SampleAnimation, and the move and rotation turn that into a normalized, eased share of their
 * change. A recording subclass lays the elapsed times open, so that restarts of a pass, of the
 * level and of the object can be told apart. A plain Step advances 0.25 seconds a frame; a second
 * argument sets another frame time.
 */
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleGameObjectAnimation.h"

#include "Platform/Editor/Inspector.h"
#include "Platform/Scene/Clone.h"
#include "Support/Allocations.h"
#include "Support/Matchers.h"
#include "Support/Probe.h"
#include "Support/WorldTest.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalMove.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalRotation.h"

#include <cmath>

namespace Tessvane::Testing {
namespace {

using namespace Unity::Extension;
using EaseUtils::EaseType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// An animation of a game's own, which writes down what it is asked to do.
class Recorder : public SimpleGameObjectAnimation {
public:
    using SimpleGameObjectAnimation::GetNormalizedTime;
    using SimpleGameObjectAnimation::OnEnable;
    using SimpleGameObjectAnimation::StartPlay;
    using SimpleGameObjectAnimation::StopPlay;

    // Elapsed seconds as they arrive, neither clamped nor wrapped, so a pass of one second goes on
    // to 1.25 and beyond.
    std::vector<float> Samples;
    int Rewinds = 0;

    // Moves the start back so that the given time has already elapsed, as a subclass can by
    // writing the protected fields itself. The base class gets no call, and must notice the new
    // start on its own.
    void Seek(float time) {
        mStartTime = World::Current().Clock().LevelTime() - time;
        mIsPlaying = true;
    }

    void SampleAnimation(float time) override { Samples.push_back(time); }
    static void Describe(Fields<Recorder, SimpleGameObjectAnimation>& /*fields*/) {}

private:
    void Rewind() override {
        SimpleGameObjectAnimation::Rewind();
        // Checked after the base call, which has to clear the flag before a new pass can begin.
        EXPECT_FALSE(mIsPlayed);
        ++Rewinds;
    }
};

class AnimationTest : public WorldTest {
protected:
    // The values are set in the callback of AddComponent. To is given the change from the start,
    // not the end: 1 with a change of 4 ends at 5.
    template <class Animation>
    Ref<Animation> Add(Vector3 from, Vector3 change) {
        return object->AddComponent<Animation>([&](Animation& animation) {
            animation.From = from;
            animation.To = change;
        });
    }

    Ref<SceneObject> object = world->CreateObject("Parent")->CreateChild("Piece");
    Ref<Transform> transform = object->GetTransform();
};

TEST_F(AnimationTest, EveryEnableRestartsThePassOrOnlyTheFirstDoes) {
    Step(3);
    const Ref<Recorder> always = object->AddComponent<Recorder>();
    const Ref<Recorder> once = object->AddComponent<Recorder>([](Recorder& recorder) { recorder.AlwaysPlay = false; });
    Step(2);
    // As a subclass may: enabled while playing.
    always->OnEnable();
    once->OnEnable();
    Step();
    object->SetActive(false);
    Step();
    object->SetActive(true);
    Step(2);

    // The restarts come from the direct OnEnable and from switching the object back on. Those are
    // the two rewinds, as the first enable needs none. The other recorder plays on through the
    // direct call, but its pass ends with the switch-off and does not come back.
    EXPECT_THAT(always->Samples, ElementsAre(0.25f, 0.5f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(always->Rewinds, 2);
    EXPECT_THAT(once->Samples, ElementsAre(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(once->Rewinds, 0);
}

TEST_F(AnimationTest, ASubclassCanStopAndStartAPass) {
    const Ref<Recorder> recorder = object->AddComponent<Recorder>();
    recorder->StopPlay();
    Step(2);
    recorder->StartPlay();
    Step();
    EXPECT_THAT(recorder->Samples, ElementsAre(0.25f));
}

TEST_F(AnimationTest, NormalizedTimeHoldsOrWraps) {
    const Ref<Recorder> recorder = object->AddComponent<Recorder>();
    // Times before the start stay negative in both modes, as -3 / 2 = -1.5 shows. A duration of
    // zero or less counts as finished. 1e30 / 1e-30 overflows to infinity, which a loop must turn
    // into 0 rather than NaN.
    const struct {
        float Duration, Time, Once, Looping;
    } cases[] = {
        {2, 1, 0.5f, 0.5f}, {2, 2, 1, 0},          {2, 5, 1, 0.5f}, {2, -3, -1.5f, -1.5f}, {1, 8388607.5f, 1, 0.5f},
        {1, 1e20f, 1, 0},   {1e-30f, 1e30f, 1, 0}, {0, 0, 1, 1},    {0, 1, 1, 1},          {-2, 1, 1, 1},
    };
    for (const auto& [duration, time, once, looping] : cases) {
        SCOPED_TRACE(testing::Message() << time << " of " << duration);
        recorder->Duration = duration;
        recorder->IsLoop = false;
        EXPECT_EQ(recorder->GetNormalizedTime(time), once);
        recorder->IsLoop = true;
        EXPECT_EQ(recorder->GetNormalizedTime(time), looping);
    }
    recorder->Duration = 1;
    EXPECT_TRUE(std::isnan(recorder->GetNormalizedTime(NAN)));
}

TEST_F(AnimationTest, APassCarriesOnThroughLevelRestarts) {
    // Started at level time 0, so that the elapsed time would fall back without ever turning negative.
    transform->Parent()->Owner()->KeepAcrossLevels();
    const Ref<Recorder> early = object->AddComponent<Recorder>();
    Step(2);
    const Ref<Recorder> late = object->AddComponent<Recorder>();
    Step();
    world->RestartLevel();
    Step(2);
    // Two restarts without a frame in between must not lose or double the time gathered so far.
    world->RestartLevel();
    world->RestartLevel();
    const Ref<Recorder> fresh = object->AddComponent<Recorder>();
    Step();

    EXPECT_THAT(early->Samples, ElementsAre(0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f));
    EXPECT_THAT(late->Samples, ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_THAT(fresh->Samples, ElementsAre(0.25f));
}

TEST_F(AnimationTest, ASeekHoldsOnEitherSideOfALevelRestart) {
    transform->Parent()->Owner()->KeepAcrossLevels();
    const auto add = [this] { return object->AddComponent<Recorder>(); };
    // These begin at level time 0, and after the long frame they stand at 100 seconds, far from
    // any time sought below.
    const Ref<Recorder> before = add(), playing = add(), stopped = add(), toSameStartTime = add();
    Step(1, 100);
    before->Seek(0.5f);
    stopped->StopPlay();
    world->RestartLevel();
    playing->Seek(0.5f);
    stopped->Seek(0.5f);
    // Writes the very start time the old pass had, 0. It still has to count as a new pass, giving
    // 0.25 after a frame and not 100.25.
    toSameStartTime->Seek(0);
    Step();

    for (const Ref<Recorder>& recorder : {before, playing, stopped}) EXPECT_EQ(recorder->Samples.back(), 0.75f);
    EXPECT_EQ(toSameStartTime->Samples.back(), 0.25f);
}

TEST_F(AnimationTest, APassStartedBeforeTheCreationHookIsCarriedToo) {
    transform->Parent()->Owner()->KeepAcrossLevels();
    object->SetActive(false);
    // With AlwaysPlay off, the later enable does not begin a new pass, which would also give 0.25
    // and hide a lost one. Uncarried, the start at 100 would give -99.75.
    const Ref<Recorder> recorder = object->AddComponent<Recorder>([](Recorder& once) { once.AlwaysPlay = false; });
    Step(1, 100);
    recorder->StartPlay();
    world->RestartLevel();
    object->SetActive(true);
    Step();
    EXPECT_THAT(recorder->Samples, ElementsAre(0.25f));
}

TEST_F(AnimationTest, APassThatAnEarlierEnableHookStartsEndsWhenThatSwitchesTheObjectOff) {
    object->SetActive(false);
    // Added before the recorder, so that its hook runs first and switches the object off before
    // the recorder's own enable.
    const Ref<Probe> starter = Probe::AddTo(object, "enable", [this](Probe&) {
        object->GetComponent<Recorder>()->StartPlay();
        object->SetActive(false);
    });
    const Ref<Recorder> recorder = object->AddComponent<Recorder>([](Recorder& once) { once.AlwaysPlay = false; });
    object->SetActive(true);
    // Otherwise the next switch-on would start a pass and end it again. Without it, an empty list
    // shows that the old pass is over and has used up the single play.
    DestroyImmediate(starter);
    object->SetActive(true);
    Step();
    EXPECT_THAT(recorder->Samples, ElementsAre());
}

TEST_F(AnimationTest, ALevelRestartInMidFrameLosesNoTime) {
    transform->Parent()->Owner()->KeepAcrossLevels();
    // The probe comes first on the object, so the level clock falls back in each frame before the
    // recorder reads it.
    Probe::AddTo(object, "frame", [this](Probe&) { world->RestartLevel(); });
    const Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Step(3);
    EXPECT_THAT(recorder->Samples, ElementsAre(0.25f, 0.5f, 0.75f));
}

TEST_F(AnimationTest, AMoveEasesTheLocalPositionAndThenHoldsItsEnd) {
    transform->Parent()->SetLocalPosition({100, 0, 0});
    const auto move = Add<SimpleAnimLocalMove>({1, 2, 3}, {4, 8, -16});
    EXPECT_EQ(transform->LocalPosition(), Vector3{});

    Step();
    EXPECT_EQ(transform->LocalPosition(), (Vector3{2, 4, -1}));
    move->EaseType = EaseType::QuadEaseIn;
    Step();
    // A quarter of the time in a straight line and half the time with QuadEaseIn both give a share
    // of 0.25, hence the same place.
    EXPECT_EQ(transform->LocalPosition(), (Vector3{2, 4, -1}));
    Step(5);
    transform->SetLocalPosition({});
    // A finished pass still writes its end in each frame, so a position set from outside does not
    // last.
    Step();
    EXPECT_EQ(transform->LocalPosition(), (Vector3{5, 10, -13}));
}

// The angles are eased one by one before a rotation is made of them. Between two rotations a
// change of 360 degrees would vanish; here three quarters of it give 270.
TEST_F(AnimationTest, ARotationEasesEachAngleThroughWholeTurns) {
    transform->Parent()->SetLocalRotation(Quaternion::FromEuler({10, 20, 30}));
    Add<SimpleAnimLocalRotation>({10, 0, 20}, {40, 360, -80})->IsLoop = true;
    Step(3);
    EXPECT_THAT(transform->LocalRotation(), TurnsLike(Quaternion::FromEuler({40, 270, -40})));
    Step();
    EXPECT_THAT(transform->LocalRotation(), TurnsLike(Quaternion::FromEuler({10, 0, 20})));
}

TEST_F(AnimationTest, ABadKindIsLoggedInEveryFrameAndPosesNothing) {
    Add<SimpleAnimLocalMove>({1, 2, 3}, {})->EaseType = static_cast<EaseType>(41);
    Step(2);
    // One error for each of the two frames: a failing sample does not stop the pass. The kind is
    // rejected before the position is written, or the object would stand at the start.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'type'"), HasSubstr("'type'")));
    EXPECT_EQ(transform->LocalPosition(), Vector3{});
}

TEST_F(AnimationTest, SamplingNeedsTheCreationHookAndALiveObject) {
    // An inactive object holds back the creation hook, without which sampling has no transform to
    // write to.
    object->SetActive(false);
    const auto move = Add<SimpleAnimLocalMove>({1, 2, 3}, {});
    EXPECT_THROW(move->SampleAnimation(0), NullReferenceError);
    EXPECT_THROW(Add<SimpleAnimLocalRotation>({}, {})->SampleAnimation(0), NullReferenceError);
    EXPECT_EQ(transform->LocalPosition(), Vector3{});

    object->SetActive(true);
    DestroyImmediate(object);
    EXPECT_THROW(move->SampleAnimation(0), DestroyedObjectError);
}

TEST_F(AnimationTest, ACloneHasTheSettingsAndAPassOfItsOwn) {
    const auto check = [this]<class Animation>(const Ref<Animation>& original) {
        original->AlwaysPlay = false;
        original->Duration = 4;
        original->IsLoop = true;
        original->FromHere = true;
        original->EaseType = EaseType::QuadEaseIn;
        Step(3);
        const Ref<Animation> clone = Clone(original);
        EXPECT_TRUE(clone->FromHere && !clone->AlwaysPlay);
        // The clone has played 6 of 4 seconds, which wraps to 0.5 and eases to 0.25, so 1 + 8 *
        // 0.25 = 3. With the original's 0.75 seconds added it would stand elsewhere. It also plays
        // although AlwaysPlay is off and the original has had its pass.
        Step(1, 6);
        return clone->GetTransform();
    };
    EXPECT_EQ(check(Add<SimpleAnimLocalMove>({1, 0, 0}, {8, 0, 0}))->LocalPosition(), (Vector3{3, 0, 0}));
    EXPECT_THAT(check(Add<SimpleAnimLocalRotation>({10, 0, 0}, {80, 0, 0}))->LocalRotation().ToEuler(),
                IsNear(Vector3{30, 0, 0}));
}

TEST_F(AnimationTest, OnlyTheInspectorTakesTheStartFromTheObject) {
    for (const WorldMode mode : {WorldMode::Play, WorldMode::Edit}) {
        NewWorld(mode);
        const Ref<Transform> parent = world->CreateObject("Parent")->GetTransform();
        parent->SetLocalPosition({100, 0, 0});
        parent->SetLocalRotation(Quaternion::FromEuler({0, 90, 0}));
        object = parent->Owner()->CreateChild("Piece");
        const auto check = [this]<class Animation>(const Ref<Animation>& animation, Vector3 here) {
            const auto* action = animation->Class().Notes().template Find<InspectorAction>();
            EXPECT_EQ(action->Name, "SetFromHere");
            // FromHere is still off, so the action changes nothing. Setting the flag and stepping
            // a frame does not read the object either; the start changes only when the action runs
            // with the flag on.
            action->Run(*animation);
            animation->FromHere = true;
            Step();
            EXPECT_EQ(animation->From, (Vector3{7, 7, 7}));

            object->GetTransform()->SetLocalPosition({1, 2, 3});
            object->GetTransform()->SetLocalRotation(Quaternion::FromEuler({10, -20, 30}));
            action->Run(*animation);
            EXPECT_THAT(animation->From, IsNear(here));
        };
        check(Add<SimpleAnimLocalMove>({7, 7, 7}, {}), {1, 2, 3});
        // Angles are read back between 0 and 360, so -20 becomes 340.
        check(Add<SimpleAnimLocalRotation>({7, 7, 7}, {}), {10, 340, 30});
    }
    // The range is a note for the inspector. Code can still set a duration of 0 or less, as the
    // test of normalized time does.
    const Range* range = ClassOf<SimpleAnimLocalMove>().Field("Duration").Notes.Find<Range>();
    EXPECT_EQ(std::pair(range->Min, range->Max), std::pair(0.1f, 100.0f));
}

TEST_F(AnimationTest, PlayingAllocatesNothing) {
    if (!CanCountAllocations) GTEST_SKIP();
    Add<SimpleAnimLocalMove>({}, {1, 2, 3})->IsLoop = true;
    Add<SimpleAnimLocalRotation>({}, {1, 2, 3});
    Step();
    // Ten frames take both past their end, so wrapping and holding are measured. The step before
    // lets first-time allocations happen outside the count.
    EXPECT_EQ(AllocationsDuring([this] { Step(10); }), 0U);
}

} // namespace
} // namespace Tessvane::Testing
